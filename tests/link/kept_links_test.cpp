/*
 * Checks the verdicts kept on pairs of census citations, from judging and forgetting them in
 * memory to their text form and the file they are stored in. Text is written, parsed and compared
 * link by link, and writes are repeated over a file system made to fail. The last tests write
 * small databases, read their entries into one list and look citations up in it, expecting
 * positions in that list.
 */
#include "link/kept_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "support/faulty_file_system.h"

namespace {
// State, county, district and page are the same for each citation made here, so two of them differ
// only by year, line and name.
LinkCitation citation(int year, std::string surname, std::string given, std::size_t slot = 1) {
  return {year, "IL", "Adams", "Lima", "12", slot, std::move(surname), std::move(given)};
}

// The accepted pair has to stay first: the test of damaged files cuts the first line out of this
// list's text and replaces values that stand in it.
KeptLinks two_links() {
  KeptLinks links;
  // A tab, a backslash and a code page 437 letter (Ü) must all come back.
  links.judge(LinkVerdict::accepted, citation(1870, "M\x9aLLER", "Jo\thn\\"),
              citation(1880, "MULLER", "John", 3));
  links.judge(LinkVerdict::rejected, citation(1860, "Smith", "Ann"),
              citation(1850, "Smith", "Anna"));
  return links;
}

void expect_same(const KeptLinks& got, const KeptLinks& want) {
  // The sizes are asserted before the loop because it indexes both lists by the length of one.
  ASSERT_EQ(got.links().size(), want.links().size());
  for (std::size_t i = 0; i < got.links().size(); ++i) {
    EXPECT_EQ(got.links()[i].verdict, want.links()[i].verdict);
    EXPECT_EQ(got.links()[i].earlier, want.links()[i].earlier);
    EXPECT_EQ(got.links()[i].later, want.links()[i].later);
  }
}

TEST(KeptLinksTest, TheFileGivesBackEveryVerdictAndEveryByteOfTheCitations) {
  const KeptLinks links = two_links();
  const std::string text = links_file_text(links);
  // A bare tab separates the fields, so the one inside the name is written as \x09, and the
  // backslash, which starts such an escape, is doubled.
  EXPECT_NE(text.find("accepted\t1870\tIL\tAdams\tLima\t12\t1\tMÜLLER\tJo\\x09hn\\\\\t1880"),
            std::string::npos);
  // Judged as 1860 and 1850, kept with the earlier census first.
  EXPECT_NE(text.find("rejected\t1850\tIL\tAdams\tLima\t12\t1\tSmith\tAnna\t1860"),
            std::string::npos);
  std::string problem;
  const std::optional<KeptLinks> read = parse_links_file(text, problem);
  ASSERT_TRUE(read) << problem;
  expect_same(*read, links);
}

// The verdict kept on the pair, given in either order.
std::optional<LinkVerdict> verdict_on(const KeptLinks& links, const LinkCitation& a,
                                      const LinkCitation& b) {
  for (const KeptLink& link : links.links()) {
    if ((link.earlier == a && link.later == b) || (link.earlier == b && link.later == a)) {
      return link.verdict;
    }
  }
  return std::nullopt;
}

TEST(KeptLinksTest, AVerdictOnAPairTakesThePlaceOfTheOneBeforeInEitherOrder) {
  KeptLinks links = two_links();
  // These are the two citations of the rejected link in two_links, so judging them again must
  // leave two links, not three.
  const LinkCitation a = citation(1850, "Smith", "Anna"), b = citation(1860, "Smith", "Ann");
  EXPECT_EQ(verdict_on(links, b, a), LinkVerdict::rejected);
  links.judge(LinkVerdict::accepted, a, b);
  EXPECT_EQ(verdict_on(links, a, b), LinkVerdict::accepted);
  EXPECT_EQ(links.links().size(), 2u);
  links.forget(b, a);
  EXPECT_FALSE(verdict_on(links, a, b));
  EXPECT_EQ(links.links().size(), 1u);
}

// Verdicts keep the order they were first given in, through forgetting
// one before them: the file is the user's record of what was judged.
TEST(KeptLinksTest, AVerdictAfterOneForgottenStillReplacesItsOwnPairInPlace) {
  KeptLinks links;
  // The pairs differ only by line number, so a list that matched them by name and year alone would
  // take all four for one.
  const auto pair = [](int n) {
    return std::pair{citation(1870, "Smith", "Ann", n), citation(1880, "Smith", "Ann", n)};
  };
  for (int n = 1; n <= 4; ++n) links.judge(LinkVerdict::accepted, pair(n).first, pair(n).second);
  links.forget(pair(2).second, pair(2).first);
  // Forgetting pair 2 moved pair 4 from index 3 to index 2. A position remembered from before the
  // removal would now point past the end of the list.
  links.judge(LinkVerdict::rejected, pair(4).second, pair(4).first);
  // Once forgotten, pair 2 counts as new and goes to the end, which gives the order 1, 3, 4, 2.
  links.judge(LinkVerdict::rejected, pair(2).first, pair(2).second);
  const std::pair<int, LinkVerdict> want[] = {{1, LinkVerdict::accepted},
                                              {3, LinkVerdict::accepted},
                                              {4, LinkVerdict::rejected},
                                              {2, LinkVerdict::rejected}};
  ASSERT_EQ(links.links().size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(links.links()[i].earlier, pair(want[i].first).first) << i;
    EXPECT_EQ(links.links()[i].verdict, want[i].second) << i;
  }
}

TEST(KeptLinksTest, ADamagedFileIsRefusedWholeNamingTheLine) {
  // The text of an empty list is the heading alone, so its length tells where the first link's
  // line begins.
  const std::string heading = links_file_text(KeptLinks{});
  const std::string good = links_file_text(two_links()).substr(heading.size());
  const std::string line = good.substr(0, good.find('\n') + 1);
  const auto with = [&](std::string from, const std::string& to) {
    std::string bad = line;
    bad.replace(bad.find(from), from.size(), to);
    return heading + line + bad;
  };
  // Leaving out "\tLima" makes the line one field short. The escape \x41 stands for a plain A,
  // which needs no escape, and is refused too.
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"verdict\tyear\n" + line, "line 1 is not the heading of a links file"},
      {with("accepted", "maybe"), "line 3 is not a verdict on two entries"},
      {with("\t1870\t", "\tabout 1870\t"), "line 3 is not a verdict on two entries"},
      {with("\tLima", ""), "line 3 is not a verdict on two entries"},
      {with("\\x09", "\\x41"), "line 3 is not a verdict on two entries"},
      {with("\t12\t1\t", "\t12\tfirst\t"), "line 3 is not a verdict on two entries"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(parse_links_file(c.text, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

TEST(KeptLinksTest, LinesSavedWithCarriageReturnsAndBlankLinesAreRead) {
  std::string text = links_file_text(two_links());
  // After the insertion the newline stands at `at` + 1, so the search goes on from `at` + 2. A
  // step of one would find the same newline again and never end.
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) {
    text.insert(at, "\r");
  }
  text += "\r\n";
  std::string problem;
  const std::optional<KeptLinks> read = parse_links_file(text, problem);
  ASSERT_TRUE(read) << problem;
  expect_same(*read, two_links());
}

class KeptLinksFileTest : public ::testing::Test {
 protected:
  std::optional<KeptLinks> read(FileSystem& fs, std::string& problem) {
    return read_kept_links(fs, folder_, std::string(kLinksFileName), problem);
  }

  ScratchDirectory dir_;
  std::error_code error_;
  // Declared after dir_ and error_ because its initialiser uses both, and members are initialised
  // in the order of their declaration.
  DatabaseDirectory folder_ = DatabaseDirectory::open(dir_.path(), error_);
};

TEST_F(KeptLinksFileTest, NoFileHoldsNoLinksAndAWrittenOneIsReadBack) {
  std::string problem;
  // A missing file gives a list without links, while an empty optional is kept for a file that
  // could not be read.
  std::optional<KeptLinks> none = read(real_file_system(), problem);
  ASSERT_TRUE(none) << problem;
  EXPECT_TRUE(none->links().empty());
  ASSERT_FALSE(
      write_kept_links(real_file_system(), folder_, std::string(kLinksFileName), two_links()));
  const std::optional<KeptLinks> back = read(real_file_system(), problem);
  ASSERT_TRUE(back) << problem;
  expect_same(*back, two_links());
}

TEST_F(KeptLinksFileTest, AFailureAtAnyStepOfAWriteLeavesTheFileBeforeIt) {
  ASSERT_FALSE(
      write_kept_links(real_file_system(), folder_, std::string(kLinksFileName), KeptLinks{}));
  // The file starts out with the heading only, so any part of the two links reaching it would
  // change these bytes.
  const std::vector<std::uint8_t> before = file_bytes(dir_.file(std::string(kLinksFileName)));
  // No bound is needed on the steps: the failure is moved one step later each time until a write
  // reports no error, and after each failed write the old bytes must still be there.
  for (int step = 0;; ++step) {
    FaultyFileSystem faulty(step, FaultyFileSystem::Mode::once);
    const std::error_code error =
        write_kept_links(faulty, folder_, std::string(kLinksFileName), two_links());
    if (!error) break;
    EXPECT_EQ(file_bytes(dir_.file(std::string(kLinksFileName))), before) << step;
  }
}

TEST_F(KeptLinksFileTest, AFileThatCannotBeReadIsNoEmptyList) {
  ::mkdir(dir_.file(std::string(kLinksFileName)).c_str(), 0777);
  // A directory stands where the file should be, so the name exists but cannot be read as a file.
  // Taking that for an empty list would hide the verdicts kept.
  std::string problem;
  EXPECT_FALSE(read(real_file_system(), problem));
  EXPECT_FALSE(problem.empty());
}

// Each call of read() adds one more database to the same entries_, so the positions a test expects
// run on across databases in the order they were read.
class CitationIndexTest : public ::testing::Test {
 protected:
  TranscribedPage page(const char* county, std::vector<std::pair<const char*, const char*>> names) {
    TranscribedPage p{
        find_census_year(1870), {{HeaderField::state, "IL"}, {HeaderField::county, county}}, {}};
    for (auto [surname, given] : names) p.entries.push_back({surname, given, {}});
    return p;
  }
  void read(const Transcription& pages) {
    // The count is taken before the new database is added, so the first directory is DB0; the
    // number passed on below is size() - 1 for the same reason.
    const std::string directory = dir_.file("DB" + std::to_string(databases_.size()));
    ::mkdir(directory.c_str(), 0777);
    write_transcription(directory, pages);
    std::error_code error;
    ASSERT_TRUE(open_export_database(directory, databases_.emplace_back(), error));
    read_link_entries(databases_.back(), databases_.size() - 1, households_, entries_);
  }
  // The two empty texts are the district and the page number, which page() does not write either.
  LinkCitation cited(const char* county, std::size_t slot, const char* surname, const char* given) {
    return {1870, "IL", county, "", "", slot, surname, given};
  }

  ScratchDirectory dir_;
  std::deque<ExportDatabase> databases_;
  std::vector<LinkEntry> entries_;
  std::size_t households_ = 0;
};

TEST_F(CitationIndexTest, ACitationFindsItsEntryThroughRetypingMovesAndCopies) {
  // The entries get positions 0 to 2 for Adams and 3 for Brown; the second database adds 4. Byte
  // 0xa4 is ñ in code page 437, and the literal is split after it because the following "a" would
  // be read as another hex digit.
  read({page("Adams", {{"Smith", "John"}, {"\"", "Mary"}, {"Smith", "John"}}),
        page("Brown", {{"Pe\xa4"
                        "a",
                        "Jose"}})});
  read({page("Brown", {{"Pena", "Jose"}})});  // a second transcription of the page
  const CitationIndex index(entries_);
  // The Brown page was transcribed twice, so its citation finds both copies, 3 and 4, though one
  // spells the name with ñ. The last case has the right place and line but another surname, and
  // finds none.
  const struct {
    LinkCitation citation;
    std::vector<std::size_t> found;
  } cases[] = {
      {cited("Adams", 2, "SMITH", "Mary"), {1}},  // a ditto, retyped in capitals
      {cited("adams", 5, "Smith", "Mary"), {1}},  // moved down the page
      {cited("Adams", 3, "Smith", "John"), {2}},  // two of one name: the line tells
      {cited("Adams", 4, "Smith", "John"), {}},   // and none stood on that line
      {cited("Brown", 1, "PENA", "Jose"), {3, 4}}, {cited("Brown", 1, "Smith", "Jose"), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.find(c.citation), c.found) << c.citation.surname << " " << c.citation.slot;
  }
}
// A county's pages and districts are told apart by their numbers, which
// fold as the names do but are never dropped.
TEST_F(CitationIndexTest, PagesAndDistrictsOfOneCountyAreToldApartByTheirNumbers) {
  const auto numbered = [](const char* district, const char* page) {
    TranscribedPage p{find_census_year(1870),
                      {{HeaderField::state, "IL"},
                       {HeaderField::county, "Adams"},
                       {HeaderField::district, district},
                       {HeaderField::written_page_no, page}},
                      {{"Smith", "John", {}}}};
    return p;
  };
  read(
      {numbered("District 4", "12"), numbered("District 4", "257"), numbered("District 14", "12")});
  const CitationIndex index(entries_);
  // Small letters and a doubled space still find "District 4". Page 13 was never written, and must
  // not fall back on the John Smith of another page in that district.
  const struct {
    const char* district;
    const char* page;
    std::vector<std::size_t> found;
  } cases[] = {
      {"District 4", "12", {0}},
      {"district  4", "257", {1}},
      {"District 14", "12", {2}},
      {"District 4", "13", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.find({1870, "IL", "Adams", c.district, c.page, 1, "Smith", "John"}), c.found)
        << c.district << " page " << c.page;
  }
}

// A first entry of a page with no surname (a child not yet named, a name
// unreadable) has no phonetic code, yet is cited like any other.
TEST_F(CitationIndexTest, AnEntryWithoutASurnameIsCitedByItsPlaceAndGivenName) {
  read({page("Adams", {{"", "Infant"}, {"Smith", "John"}})});
  ASSERT_EQ(entries_.size(), 2u);
  // Makes sure the entry really has an empty code, so that the lookup below cannot succeed by way
  // of one.
  EXPECT_STREQ(entries_[0].soundex, "");
  EXPECT_EQ(CitationIndex(entries_).find(cited("Adams", 1, "", "Infant")),
            std::vector<std::size_t>{0});
}
}  // namespace
