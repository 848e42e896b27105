/*
 * Runs the link verb on small databases of one or two pages and reads the proposals it prints.
 * Nearly every test uses one_person to make a John of 1870 aged 30 and one of 1880 aged 40, which
 * yields exactly one proposal under the heading line. The tests then vary what surrounds that
 * pair: a verdict in the links file, a broken links file, copies of a page in another database, or
 * databases in different folders.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "verb_run.h"

namespace {
std::vector<std::uint8_t> bytes_of(const std::string& text) {
  return {text.begin(), text.end()};
}

// The year must be a known census year with sex, age and birthplace columns, because both lookups
// are dereferenced unchecked. The header gets no district or page, which is why those columns are
// empty in the expected lines.
TranscribedPage one_person(int year, const char* surname, const char* age) {
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y, {{HeaderField::state, "IL"}, {HeaderField::county, "Adams"}}, {}};
  TranscribedEntry e{surname, "John", {}};
  for (auto [name, value] : {std::pair{"sex", "M"}, {"age", age}, {"birthplace", "NY"}}) {
    e.columns[find_column(year_columns(y), name)->name] = value;
  }
  p.entries.push_back(e);
  return p;
}

TEST(LinkVerbTest, EachProposalIsOneLineNamingBothEntriesByTheirCitation) {
  ScratchDirectory dir;
  // 1870 less 30 and 1880 less 40 both give 1840, hence "born 0 years apart" below.
  for (auto [name, year, age] : {std::tuple{"A", 1870, "30"}, {"B", 1880, "40"}}) {
    ::mkdir(dir.file(name).c_str(), 0777);
    write_transcription(dir.file(name), {one_person(year, "Mueller", age)});
  }
  const VerbRun run = run_verb({"link", dir.file("A"), dir.file("B")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string heading = run.out.substr(0, run.out.find('\n'));
  // The three names have 6, 10 and 11 characters, which with two tabs makes 29.
  EXPECT_EQ(heading.substr(0, 29), "year_a\tdatabase_a\theader_no_a");
  const std::string line = run.out.substr(heading.size() + 1);
  // Everything ahead of the 0.850 column is compared. Were that column missing, find would give
  // npos, the whole line would be taken and the comparison would fail.
  EXPECT_EQ(line.substr(0, line.find("\t0.850\t")),
            "1870\t" + dir.file("A") + "\t2\tIL\tAdams\t\t\t1\tMueller\tJohn\t1880\t" +
                dir.file("B") + "\t2\tIL\tAdams\t\t\t1\tMueller\tJohn");
  EXPECT_NE(line.find("surname, given name, born 0 years apart, born in NY"), std::string::npos);
}

TEST(LinkVerbTest, APairTheUserJudgedIsNeverProposedAgain) {
  ScratchDirectory dir;
  for (auto [name, year, age] : {std::tuple{"A", 1870, "30"}, {"B", 1880, "40"}}) {
    ::mkdir(dir.file(name).c_str(), 0777);
    write_transcription(dir.file(name), {one_person(year, "Mueller", age)});
  }
  const std::string links = dir.file("rolvane-links.tsv");
  const std::string heading =
      "verdict\tyear_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
      "given_names_a\tyear_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\tslot_b\tsurname_b\t"
      "given_names_b\n";
  // Counts the heading as well: 2 lines mean one proposal, 1 means none.
  const auto lines_out = [&](std::initializer_list<std::string> arguments) {
    const VerbRun run = run_verb(arguments);
    // An ASSERT here would not compile, since it returns without a value and the lambda returns a
    // count.
    EXPECT_EQ(run.code, 0) << run.err;
    return std::count(run.out.begin(), run.out.end(), '\n');
  };
  EXPECT_EQ(lines_out({"link", dir.file("A"), dir.file("B")}), 2);
  write_file(
      links,
      bytes_of(heading + "rejected\t1870\tIL\tADAMS\t\t\t1\tMUELLER\tJohn\t1880\tIL\tAdams\t\t\t1\t"
                         "Mueller\tJOHN\n"));
  // The verdict writes ADAMS, MUELLER and JOHN where the databases differ in case, and still
  // applies to the pair.
  EXPECT_EQ(lines_out({"link", dir.file("A"), dir.file("B")}), 1);
  // A links file named elsewhere is the one read.
  const std::string other = dir.file("A/links.tsv");
  // This file has a heading and no verdicts. The pair comes back although rolvane-links.tsv, still
  // in the folder, rejects it.
  write_file(other, bytes_of(heading));
  EXPECT_EQ(lines_out({"link", "--links", other, dir.file("A"), dir.file("B")}), 2);
}

TEST(LinkVerbTest, ALinksFileThatCannotBeReadStopsTheVerb) {
  ScratchDirectory dir;
  ::mkdir(dir.file("A").c_str(), 0777);
  write_transcription(dir.file("A"), {one_person(1870, "Mueller", "30")});
  // One database is enough to have the folder's links file read, so the verb fails even with no
  // pair to propose.
  write_file(dir.file("rolvane-links.tsv"), bytes_of("year\n"));
  const VerbRun run = run_verb({"link", dir.file("A")});
  EXPECT_EQ(run.code, 66);
  EXPECT_EQ(run.err, "rolvane link: " + dir.file("rolvane-links.tsv") +
                         ": cannot read the links: line 1 is not the heading of a links file\n");
}

TEST(LinkVerbTest, APageGivenAgainByAMergedDatabaseIsReadOnce) {
  ScratchDirectory dir;
  const TranscribedPage earlier = one_person(1870, "Mueller", "30");
  const TranscribedPage later = one_person(1880, "Mueller", "40");
  // M holds both pages, as a merge of A and B does; N holds another page
  // of the same citation but another person, which is no copy.
  TranscribedPage other = one_person(1880, "Smith", "40");
  const std::pair<const char*, Transcription> databases[] = {
      {"A", {earlier}}, {"B", {later}}, {"M", {earlier, later}}, {"N", {other}}};
  for (const auto& [name, pages] : databases) {
    ::mkdir(dir.file(name).c_str(), 0777);
    write_transcription(dir.file(name), pages);
  }
  // A supplies the 1870 page and M the 1880 one; M's 1870 page and B's page are then copies. If
  // they were read again, two copies of each page could pair in up to 2 x 2 = 4 ways.
  const VerbRun run =
      run_verb({"link", dir.file("A"), dir.file("M"), dir.file("B"), dir.file("N")});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string proposal = run.out.substr(run.out.find('\n') + 1);
  EXPECT_EQ(std::count(proposal.begin(), proposal.end(), '\n'), 1) << run.out;
  // The first database given that holds each page names it.
  EXPECT_EQ(proposal.substr(0, 5 + dir.file("A").size()), "1870\t" + dir.file("A"));
  // M comes before B on the command line, so it is M that names the 1880 entry.
  EXPECT_NE(proposal.find("1880\t" + dir.file("M")), std::string::npos) << proposal;
}

// Which folder's verdicts hold is the user's to say: the verb reads none
// of the databases until they do.
TEST(LinkVerbTest, DatabasesOfDifferentFoldersNeedTheirLinksNamed) {
  ScratchDirectory dir;
  ::mkdir(dir.file("one").c_str(), 0777);
  ::mkdir(dir.file("two").c_str(), 0777);
  // The folders one and two are made first, as mkdir creates one level at a time.
  for (auto [name, year, age] : {std::tuple{"one/A", 1870, "30"}, {"two/B", 1880, "40"}}) {
    ::mkdir(dir.file(name).c_str(), 0777);
    write_transcription(dir.file(name), {one_person(year, "Mueller", age)});
  }
  const VerbRun refused = run_verb({"link", dir.file("one/A"), dir.file("two/B")});
  EXPECT_EQ(refused.code, 64);
  EXPECT_NE(refused.err.find("name their links with --links FILE"), std::string::npos)
      << refused.err;
  // Not even the heading is printed when the verb refuses.
  EXPECT_EQ(refused.out, "");
  // The test never writes the links file named here, and the verb still succeeds: a missing file
  // holds no verdicts.
  const VerbRun named = run_verb(
      {"link", dir.file("one/A"), dir.file("two/B"), "--links", dir.file("one/rolvane-links.tsv")});
  EXPECT_EQ(named.code, 0) << named.err;
  EXPECT_NE(named.out.find("\tMueller\tJohn\t1880\t"), std::string::npos) << named.out;
}

TEST(LinkVerbTest, ADatabaseThatCannotBeOpenedIsExit66) {
  EXPECT_EQ(run_verb({"link", "/nonexistent/DB"}).code, 66);
  // Naming no database at all is a usage error, 64, unlike naming one that is not there.
  EXPECT_EQ(run_verb({"link"}).code, 64);
}
}  // namespace
