/*
 * Tests which person the export gives to entries joined by a links file. The fixture holds one man
 * counted in 1870 and 1880, and the last field of each CSV row is his person number: 1 and 2 mean
 * two persons, 1 and 1 the same one. The file read is rolvane-links.tsv in the folder holding the
 * database, unless --links names another. A links file that cannot be read ends the export with
 * 66.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../compare/transcription.h"
#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "verb_run.h"

namespace {
using Persons = std::pair<std::string, std::string>;

constexpr std::string_view kLinksHeading =
    "verdict\tyear_a\tstate_a\tcounty_a\tdistrict_a\tpage_a\tslot_a\tsurname_a\t"
    "given_names_a\tyear_b\tstate_b\tcounty_b\tdistrict_b\tpage_b\tslot_b\tsurname_b\t"
    "given_names_b\n";
// District and page are empty because one_person sets neither, and the surname is in capitals
// although the entry has Mueller; the link must join the entries all the same.
constexpr std::string_view kAccepted =
    "accepted\t1870\tIL\tAdams\t\t\t1\tMUELLER\tJohn\t1880\tIL\tAdams\t\t\t1\tMUELLER\tJohn\n";

TranscribedPage one_person(int year, const char* age) {
  // A reference and not a copy: the page keeps this address, and that of a local copy would dangle
  // once the function returns.
  const CensusYear& y = *find_census_year(year);
  TranscribedPage p{&y, {{HeaderField::state, "IL"}, {HeaderField::county, "Adams"}}, {}};
  TranscribedEntry e{"Mueller", "John", {}};
  e.columns[find_column(year_columns(y), "age")->name] = age;
  p.entries.push_back(e);
  return p;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The last field of the one entry's row of a CSV file.
std::string person_of_the_entry(const std::string& csv) {
  const std::string row = read_file(csv);
  const auto end = row.rfind("\r\n");
  // With a row ending in ,12 the comma is at end - 3, so the length is end - (end - 3) - 1 = 2.
  return row.substr(row.rfind(',', end) + 1, end - row.rfind(',', end) - 1);
}

// A data folder with a database of one man counted in 1870 and 1880.
class ExportLinksVerbTest : public ::testing::Test {
 protected:
  ExportLinksVerbTest() {
    ::mkdir(db().c_str(), 0777);
    ::mkdir(dir_.file("out").c_str(), 0777);
    write_transcription(db(), {one_person(1870, "30"), one_person(1880, "40")});
  }
  std::string db() const { return dir_.file("DB"); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  void write(const std::string& name, std::string_view text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  // The persons of the man's two entries in an export of every year.
  Persons persons(std::vector<std::string> options = {}) const {
    std::vector<std::string> args = {"export", "csv", db(), "-o", file("out")};
    args.insert(args.end(), options.begin(), options.end());
    const VerbRun run = run_verb(args);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(run.code, 0) << run.err;
    return {person_of_the_entry(file("out/DB-1870.csv")),
            person_of_the_entry(file("out/DB-1880.csv"))};
  }

 private:
  ScratchDirectory dir_;
};

TEST_F(ExportLinksVerbTest, TheLinksFileBesideTheDatabaseJoinsTheEntries) {
  EXPECT_EQ(persons(), Persons("1", "2"));
  write("rolvane-links.tsv", std::string(kLinksHeading) + std::string(kAccepted));
  EXPECT_EQ(persons(), Persons("1", "1"));
}

TEST_F(ExportLinksVerbTest, ALinksFileNamedElsewhereIsTheOneRead) {
  write("rolvane-links.tsv", std::string(kLinksHeading) + std::string(kAccepted));
  // A heading alone is a valid file with no links, so 1 and 2 show that the default file was not
  // read.
  write("other.tsv", kLinksHeading);
  EXPECT_EQ(persons({"--links", file("other.tsv")}), Persons("1", "2"));
}

// Never an export that silently leaves the user's links out.
TEST_F(ExportLinksVerbTest, ALinksFileThatCannotBeReadStopsTheExport) {
  write("rolvane-links.tsv", "year\n");
  const VerbRun run = run_verb({"export", "gedcom", db(), "-o", file("out/db.ged")});
  EXPECT_EQ(run.code, 66);
  EXPECT_EQ(run.err, "rolvane: export: " + file("rolvane-links.tsv") +
                         ": cannot read the links: line 1 is not the heading of a links file\n");
  EXPECT_EQ(read_file(file("out/db.ged")), "");
  // A missing file is an error when it is named; without --links the export runs without links, as
  // the first test shows.
  EXPECT_EQ(run_verb({"export", "csv", db(), "--links", file("none/links.tsv")}).code, 66);
}

TEST_F(ExportLinksVerbTest, ProposalsAreListedOnlyWhereSqliteCanMarkThem) {
  for (const char* format : {"csv", "gedcom", "xlsx"}) {
    const VerbRun run = run_verb({"export", format, db(), "--proposed"});
    EXPECT_EQ(run.code, 64) << format;
    EXPECT_NE(run.err.find("--proposed lists proposals in SQLite's links table only"),
              std::string::npos);
  }
  // An SQLite export needs a file, so this run is given -o, unlike those above.
  EXPECT_EQ(run_verb({"export", "sqlite", db(), "--proposed", "-o", file("out/db.sqlite")}).code,
            0);
}
}  // namespace
