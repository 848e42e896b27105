#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../link/mueller_pages.h"
#include "../store/scratch_directory.h"
#include "verb_run.h"

namespace {
constexpr std::string_view kLinksHeading =
    "verdict\tyear_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
    "given_names_a\tyear_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\tslot_b\tsurname_b\t"
    "given_names_b\n";
// John of 1850's page 3 is John of 1860's page 7.
constexpr std::string_view kJohnLinked =
    "accepted\t1850\tIL\tAdams\t\t3\t1\tMUELLER\tJohn\t1860\tIL\tAdams\t\t7\t1\tMUELLER\tJohn\n";

TranscribedPage family_1850() {
  return mueller_page(1850, "3", {{"John", "30", "M"}, {"Mary", "28", "F"}});
}
TranscribedPage family_1860(const char* child = "Otto") {
  return mueller_page(1860, "7", {{"John", "40", "M"}, {"Mary", "38", "F"}, {child, "5", "M"}});
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// What the sqlite3 shell answers to `sql` on the database file.
std::string sqlite_answer(const std::string& path, const std::string& sql) {
  std::string out;
  FILE* pipe =
      ::popen(("sqlite3 -batch -separator '|' '" + path + "' \"" + sql + "\" 2>&1").c_str(), "r");
  if (!pipe) return out;
  char block[256];
  while (std::fgets(block, sizeof block, pipe)) out += block;
  ::pclose(pipe);
  return out;
}

// The last field of each row of a CSV file but its heading.
std::vector<std::string> persons_of(const std::string& csv) {
  std::vector<std::string> persons;
  std::istringstream rows(read_file(csv));
  std::string row;
  std::getline(rows, row);
  while (std::getline(rows, row)) {
    row.pop_back();  // the CR
    persons.push_back(row.substr(row.rfind(',') + 1));
  }
  return persons;
}

// A data folder holding the family's databases of 1850 and 1860, John
// linked between them.
class ExportManyVerbTest : public ::testing::Test {
 protected:
  ExportManyVerbTest() {
    add_database("Y1850", family_1850());
    add_database("Y1860", family_1860());
    ::mkdir(file("out").c_str(), 0777);
    std::ofstream(file("rolvane-links.tsv"), std::ios::binary) << kLinksHeading << kJohnLinked;
  }
  std::string file(const std::string& name) const { return dir_.file(name); }
  void add_database(const std::string& name, const TranscribedPage& page) const {
    std::filesystem::create_directories(file(name));
    write_transcription(file(name), {page});
  }
  VerbRun run(std::vector<std::string> args) const {
    args.insert(args.begin(), "export");
    return run_verb(args);
  }
  std::vector<std::string> out_files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(file("out")))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  ScratchDirectory dir_;
};

TEST_F(ExportManyVerbTest, GedcomHasOneIndividualWithACensusEventOfEachDatabase) {
  const VerbRun r = run({"gedcom", file("Y1850"), file("Y1860"), "-o", file("out/family.ged")});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string ged = read_file(file("out/family.ged"));
  EXPECT_EQ(count_of(ged, " INDI\n"), 4u);  // five entries, John's two one person
  const std::string john = ged.substr(ged.find("0 @I1@ INDI"));
  const std::string individual = john.substr(0, john.find("\n0 "));
  EXPECT_EQ(count_of(individual, "\n1 CENS"), 2u) << individual;
  EXPECT_NE(individual.find("3 PAGE Page: 3, Database: Y1850"), std::string::npos) << individual;
  EXPECT_NE(individual.find("3 PAGE Page: 7, Database: Y1860"), std::string::npos) << individual;
}

TEST_F(ExportManyVerbTest, CsvFilesOfEachYearShareTheLinkedPerson) {
  const VerbRun r = run({"csv", file("Y1850"), file("Y1860"), "-o", file("out")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(out_files(), (std::vector<std::string>{"census-1850.csv", "census-1860.csv"}));
  EXPECT_EQ(persons_of(file("out/census-1850.csv")), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(persons_of(file("out/census-1860.csv")), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_TRUE(read_file(file("out/census-1860.csv")).starts_with("database,header_no,"));
}

// A folder named in letters beyond ASCII names its rows in those letters,
// not in the bytes of their UTF-8 read as the records' code page.
TEST_F(ExportManyVerbTest, AFolderNamedInAccentedLettersNamesItsRowsSo) {
  add_database("M\u00fcller", family_1860());
  const VerbRun csv = run({"csv", file("Y1850"), file("M\u00fcller"), "-o", file("out")});
  ASSERT_EQ(csv.code, 0) << csv.err;
  EXPECT_NE(read_file(file("out/census-1860.csv")).find("\r\nM\u00fcller,"), std::string::npos);
  const VerbRun ged =
      run({"gedcom", file("Y1850"), file("M\u00fcller"), "-o", file("out/family.ged")});
  ASSERT_EQ(ged.code, 0) << ged.err;
  EXPECT_NE(read_file(file("out/family.ged")).find(", Database: M\u00fcller\n"), std::string::npos);
}

// SQLite's links table joins entries of the two databases: the accepted
// link, one person; with --proposed also the linker's proposals, which
// join no one, and never on a pair the user judged.
TEST_F(ExportManyVerbTest, SqliteLinksTableLinksEntriesOfTwoDatabases) {
  std::string rejected(kJohnLinked);
  rejected.replace(0, std::string_view("accepted").size(), "rejected");
  const struct {
    std::string links;
    std::string john;  // John's row in the links table
  } cases[] = {
      {"", "Y1850|1|Y1860|1|proposed|0"},
      {std::string(kJohnLinked), "Y1850|1|Y1860|1|accepted|1"},
      {rejected, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links);
    std::ofstream(file("rolvane-links.tsv"), std::ios::binary) << kLinksHeading << c.links;
    std::filesystem::remove(file("out/family.db"));
    const VerbRun r =
        run({"sqlite", file("Y1850"), file("Y1860"), "--proposed", "-o", file("out/family.db")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(sqlite_answer(file("out/family.db"),
                            "SELECT a.database, a.slot, b.database, b.slot, verdict, "
                            "a.person_id = b.person_id FROM links "
                            "JOIN entries AS a ON a.entry_id = earlier_entry_id "
                            "JOIN entries AS b ON b.entry_id = later_entry_id "
                            "WHERE a.given_names = 'John'"),
              c.john.empty() ? "" : c.john + "\n");
  }
}

// Nothing is written when a database cannot be opened; the links of
// databases in different folders are the user's to name; a database given
// twice is a mistake.
TEST_F(ExportManyVerbTest, WhatIsRefusedWritesNothing) {
  add_database("apart/Y1860", family_1860());
  const struct {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {{"gedcom", file("Y1850"), file("NONE"), "-o", file("out/x.ged")},
       66,
       "rolvane: export: " + file("NONE") +
           ": cannot open the database: No such file or directory\n"},
      {{"gedcom", file("Y1850"), file("apart/Y1860"), "-o", file("out/x.ged")},
       64,
       "the databases lie in different folders: name their links with --links FILE"},
      {{"gedcom", file("Y1850"), file("Y1860"), file("Y1850") + "/", "-o", file("out/x.ged")},
       64,
       "the database " + file("Y1850") + "/ is given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    const VerbRun r = run(c.args);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(out_files().empty());
  }
  const VerbRun named = run({"gedcom", file("Y1850"), file("apart/Y1860"), "--links",
                             file("rolvane-links.tsv"), "-o", file("out/x.ged")});
  ASSERT_EQ(named.code, 0) << named.err;
  // The databases share a name: the rows name them by their paths.
  const VerbRun same_names = run({"csv", file("Y1860"), file("apart/Y1860"), "--links",
                                  file("rolvane-links.tsv"), "--year", "1860"});
  ASSERT_EQ(same_names.code, 0) << same_names.err;
  EXPECT_EQ(count_of(same_names.out, "\r\n" + file("apart/Y1860") + ","), 3u) << same_names.out;
}

// A merged database beside the one it was merged from holds a copy of its
// page: both copies are exported, and the link joins the first copy, as
// the link verb and the review screen show it.
TEST_F(ExportManyVerbTest, APageHeldTwiceIsExportedTwiceAndLinkedOnce) {
  add_database("MERGED", family_1860());
  const VerbRun r = run({"csv", file("Y1850"), file("Y1860"), file("MERGED"), "-o", file("out")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(persons_of(file("out/census-1860.csv")),
            (std::vector<std::string>{"1", "3", "4", "5", "6", "7"}));
}

// Two different pages of one citation (the same page number and John
// first on both): the link cannot say which John is meant, and joins
// neither, saying so.
TEST_F(ExportManyVerbTest, ALinkNamingEntriesOfTwoPagesJoinsNoOne) {
  add_database("OTHER1860", family_1860("Karl"));
  const VerbRun r =
      run({"csv", file("Y1850"), file("Y1860"), file("OTHER1860"), "-o", file("out")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(persons_of(file("out/census-1850.csv")), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(persons_of(file("out/census-1860.csv")),
            (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(r.err, "rolvane: export: " + file("rolvane-links.tsv") +
                       ": warning: 1 accepted link(s) left out: their citations name entries on "
                       "more than one page\n");
}
}  // namespace
