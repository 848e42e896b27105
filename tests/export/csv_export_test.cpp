/*
 * Runs exports of the sample database and checks the CSV text, the files left behind, the messages
 * and the exit code. The expected fields come from the sample, which was recorded while the
 * database was written, so a test compares against what was typed and not against another export,
 * except where two runs are compared on purpose. Several tests first append hand-made 495-byte
 * header records to the database, with the year at byte 2 and the slots from byte 399, and then
 * look at how the rows or warnings change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "export/year_columns.h"
#include "export_fixture.h"
#include "support/file_size_limit.h"

namespace {
// The common columns take places 0 to 26, with soundex last; the year's own columns start at 27
// and person_id closes the row.
constexpr int kCommonColumns = 27;

// Google Test makes a new object of this class for each test, so members of ExportFixture start
// afresh every time.
class CsvExportTest : public ::testing::Test, public ExportFixture {};

TEST_F(CsvExportTest, EveryYearReadsBackFieldForField) {
  for (const SamplePage& page : sample().pages) {
    SCOPED_TRACE(page.year);
    const std::string path = file(std::to_string(page.year) + ".csv");
    ASSERT_EQ(run({.format = ExportOptions::Format::csv,
                   .year = std::to_string(page.year),
                   .output = path}),
              0)
        << err();
    const auto rows = read_csv(path);
    // One row per entry and one for the column names, in the order of the page's slots.
    ASSERT_EQ(rows.size(), page.entries.size() + 1);
    const auto& names = rows[0];
    // For 1790, which has five columns of its own, this is 27 + 5 + 1 = 33.
    ASSERT_EQ(names.size(), kCommonColumns + page.entries[0].columns.size() + 1);
    EXPECT_EQ(names[0], "header_no");
    EXPECT_EQ(names[26], "soundex");
    EXPECT_EQ(names.back(), "person_id");
    for (std::size_t e = 0; e < page.entries.size(); ++e) {
      const SampleEntry& entry = page.entries[e];
      const auto& row = rows[e + 1];
      ASSERT_EQ(row.size(), names.size());
      for (int c = 0; c < kCommonColumns; ++c) {
        EXPECT_EQ(row[c], sample_common_value(page, entry, names[c])) << names[c];
      }
      for (std::size_t c = 0; c < entry.columns.size(); ++c) {
        EXPECT_EQ(row[kCommonColumns + c], entry.columns[c]) << names[kCommonColumns + c];
      }
      // Without links every entry is a person of its own, numbered in turn.
      EXPECT_EQ(row.back(), std::to_string(e + 1));
    }
  }
}

TEST_F(CsvExportTest, ColumnsAreNamedByLetterAndShortNameOrByCaption) {
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1880"}), 0);
  // The row of names ends at the first CR LF; it has no quoted line breaks that could cut it
  // short.
  const std::string header = out().substr(0, out().find("\r\n"));
  EXPECT_TRUE(header.starts_with(
      "header_no,entry_no,slot,year,state,county,district,post_office_or_city,ward,"
      "institution,supervisor_district,enumeration_district,written_page_no,"))
      << header;
  EXPECT_NE(header.find(",soundex,a_lastname,b_firstname,c_color,d_sex,e_age,"), std::string::npos);
  EXPECT_NE(header.find(",house_no,dwelling_no,family_no,neighbors_1,neighbors_2,notes,surname,"),
            std::string::npos);
  // The 1790 columns have no letters, so their names are made of the caption's words alone.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1790"}), 0);
  EXPECT_NE(out().find(",soundex,males_16_upwards,males_under_16,females,slaves,"
                       "all_other_free_persons_except_indians_not_taxed,person_id\r\n"),
            std::string::npos);
}

// Every column of every year has a word after its letter, and no two of a
// year share a name.
TEST_F(CsvExportTest, EveryColumnHasANameOfItsOwn) {
  for (const CensusYear& year : census_years()) {
    SCOPED_TRACE(year.year);
    std::set<std::string> names;
    for (const ExportColumn& c : year_columns(year).columns) {
      EXPECT_FALSE(c.name.ends_with('_')) << c.name;
      EXPECT_TRUE(names.insert(c.name).second) << c.name;
    }
  }
  // In 1910 some columns are marked by a digit, which goes in front of the name just as a letter
  // does.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1910"}), 0);
  EXPECT_NE(
      out().find(",1_farm_or_house,2_farm_schedule_no,3_civil_war_veteran,4_blind,5_deaf_dumb,"
                 "person_id\r\n"),
      std::string::npos);
}

TEST_F(CsvExportTest, LinesEndInCrLfAndQuotedFieldsKeepTheirLineBreaks) {
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1850"}), 0);
  const std::string text = out();
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // A line break inside a field is the field's own, in quotes.
  std::size_t bare = 0;
  // Steps over line feeds that follow a CR and stops at the first one that does not. The search
  // starts at index 1, so text[bare - 1] always exists.
  while ((bare = text.find('\n', bare + 1)) != std::string::npos && text[bare - 1] == '\r') {
  }
  ASSERT_NE(bare, std::string::npos);
  // An odd number of quote marks before the line feed means that a quoted field is open there.
  // Closed fields add an even number, doubled marks included: "Capital, ""East""" has six.
  EXPECT_EQ(std::count(text.begin(), text.begin() + bare, '"') % 2, 1);
  EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1850", .bom = true}), 0);
  // Twelve bytes are the three of the byte order mark and the nine of header_no.
  EXPECT_EQ(out().substr(0, 12), "\xEF\xBB\xBFheader_no");
}

TEST_F(CsvExportTest, WithoutAYearEachYearGetsItsFileInTheFolder) {
  ::mkdir(file("out").c_str(), 0777);
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .output = file("out")}), 0) << err();
  std::vector<std::string> expected;
  for (const SamplePage& page : sample().pages) {
    // The file name is the name of the database's folder, a hyphen and the year.
    expected.push_back("SAMPLE-" + std::to_string(page.year) + ".csv");
  }
  EXPECT_EQ(folder_names(file("out")), expected);
  // The row of names and the three entries of a population page.
  EXPECT_EQ(read_csv(file("out/SAMPLE-1920.csv")).size(), 4u);
}

// Each year's file is put in place while the next year is written: a year
// that fails leaves the years before it in place, whole, and none after it.
TEST_F(CsvExportTest, AYearThatFailsLeavesTheYearsBeforeItAndNoneAfter) {
  ::mkdir(file("all").c_str(), 0777);
  // A full export without a limit comes first: it gives the sizes from which the limit is chosen,
  // and the contents to compare with later.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .output = file("all")}), 0) << err();
  const std::vector<std::string> names = folder_names(file("all"));
  // The first file larger than every one before it fails under a limit of
  // the largest of those.
  std::size_t failing = 1, limit = read_text(file("all/" + names[0])).size();
  while (failing < names.size() && read_text(file("all/" + names[failing])).size() <= limit) {
    limit = std::max(limit, read_text(file("all/" + names[failing++])).size());
  }
  // Without a later year, the check that nothing is written after the failure would prove nothing.
  ASSERT_LT(failing + 1, names.size()) << "the sample needs a year after the failing one";
  ::mkdir(file("out").c_str(), 0777);
  {
    const FileSizeLimit full(limit);
    EXPECT_EQ(run({.format = ExportOptions::Format::csv, .output = file("out")}), 74);
  }
  EXPECT_NE(err().find(names[failing]), std::string::npos) << err();
  const std::vector<std::string> before(names.begin(),
                                        names.begin() + static_cast<std::ptrdiff_t>(failing));
  // The exact list of names also shows that the failed year left no partial or temporary file in
  // the folder.
  EXPECT_EQ(folder_names(file("out")), before);
  for (const std::string& name : before) {
    EXPECT_EQ(read_text(file("out/" + name)), read_text(file("all/" + name))) << name;
  }
}

// A year typed "01850" sorts as text before 1790; its page still goes
// with the year's others into the one file of 1850.
TEST_F(CsvExportTest, EveryPageOfAYearIsExportedWhereverItsYearTextSorts) {
  std::string page(495, '\0');
  page.replace(2, 5, "01850");
  // The first slot names person record 1. The length is given to std::string because the zero
  // bytes would otherwise end the text early.
  page.replace(399, 4, std::string("\x01\0\0\0", 4));
  std::ofstream(database() + "/rol$head.dta", std::ios::app | std::ios::binary) << page;
  const auto new_header_no = std::to_string(sample().pages.back().header_no + 1);
  ::mkdir(file("out").c_str(), 0777);
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .output = file("out")}), 0) << err();
  std::vector<std::string> header_nos;
  for (const auto& row : read_csv(file("out/SAMPLE-1850.csv"))) header_nos.push_back(row[0]);
  const std::string old_header_no = std::to_string(sample().pages[6].header_no);
  ASSERT_EQ(sample().pages[6].year, 1850);
  // The added page has one entry and the sample's 1850 page three, so four rows follow the names,
  // with the added page first.
  EXPECT_EQ(header_nos, (std::vector<std::string>{"header_no", new_header_no, old_header_no,
                                                  old_header_no, old_header_no}));
  // Only the row of names and the one household: the page typed 01850 has not slipped into the
  // 1790 file.
  EXPECT_EQ(read_csv(file("out/SAMPLE-1790.csv")).size(), 2u);
}

TEST_F(CsvExportTest, TheDatabaseIsNotChanged) {
  const auto headers = read_text(database() + "/rol$head.dta");
  const auto persons = read_text(database() + "/rol$pers.dta");
  ::chmod((database() + "/rol$head.dta").c_str(), 0444);
  ::chmod((database() + "/rol$pers.dta").c_str(), 0444);
  // Both files have lost their write permission by now, so for an ordinary user even an attempt to
  // open them for writing would fail. The output goes into the folder that holds the database.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .output = file("")}), 0) << err();
  EXPECT_EQ(read_text(database() + "/rol$head.dta"), headers);
  EXPECT_EQ(read_text(database() + "/rol$pers.dta"), persons);
}

TEST_F(CsvExportTest, AFullDiskIsAWriteErrorAndLeavesNoFile) {
  {
    std::ofstream(file("old.csv")) << "old";
    // The limit is far below the size of the 1880 export, so the write breaks off partway; it ends
    // with the block, before the checks that follow.
    const FileSizeLimit limit(1000);
    EXPECT_EQ(
        run({.format = ExportOptions::Format::csv, .year = "1880", .output = file("old.csv")}), 74);
  }
  EXPECT_NE(err().find("old.csv"), std::string::npos);
  // The old contents survive a failed export, and the list of names below shows that nothing was
  // left beside them.
  EXPECT_EQ(read_text(file("old.csv")), "old");
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE", "old.csv"}));
  // A device fails in the same way, but it must not be removed as an unfinished file would be.
  EXPECT_EQ(run({.format = ExportOptions::Format::csv, .year = "1880", .output = "/dev/full"}), 74);
  EXPECT_TRUE(path_exists("/dev/full"));
}

// Pages of no census year and slots past the person file are left out, and
// the user is told; the rest is exported.
TEST_F(CsvExportTest, ADamagedDatabaseExportsWhatItCanAndSaysWhatItLeftOut) {
  std::string page(495, '\0');
  page.replace(2, 5, std::string("1890\0", 5));
  std::string page_1880(495, '\0');
  page_1880.replace(2, 5, std::string("1880\0", 5));
  // The slot's bytes are read low byte first: 0x0F, 0x27 is 0x270F, which is 9999.
  page_1880.replace(399, 8, std::string("\x01\0\0\0\x0F\x27\0\0", 8));  // records 1 and 9999
  std::ofstream(database() + "/rol$head.dta", std::ios::app | std::ios::binary)
      << page << page_1880;
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1880", .output = file("1880.csv")}),
            0);
  // The page of 1890 is counted although only 1880 was asked for. Comparing the whole text also
  // rules out further warnings.
  EXPECT_EQ(err(),
            "rolvane: export: " + database() +
                ": warning: 1 page(s) of no census year left out\n"
                "rolvane: export: " +
                database() +
                ": warning: 1 slot(s) naming a person record past the end of the person file left "
                "out\n");
  const auto rows = read_csv(file("1880.csv"));
  // The row of names, the sample's three entries and the one usable slot of the added page.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1][1], "1");  // the page without a state comes first
}

// A household page that names two records is one household, its first,
// as the program shows it.
TEST_F(CsvExportTest, AHouseholdPageNamingTwoRecordsIsOneRow) {
  // The export before the page is added gives the number of rows to compare with, so the test does
  // not depend on what the sample holds for 1790.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1790", .output = file("a.csv")}),
            0);
  std::string page(495, '\0');
  page.replace(2, 5, std::string("1790\0", 5));
  page.replace(399, 8, std::string("\x01\0\0\0\x02\0\0\0", 8));  // records 1 and 2
  std::ofstream(database() + "/rol$head.dta", std::ios::app | std::ios::binary) << page;
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1790", .output = file("b.csv")}),
            0);
  // Two slots are filled, yet the file grows by a single row.
  EXPECT_EQ(read_csv(file("b.csv")).size(), read_csv(file("a.csv")).size() + 1);
}

TEST_F(CsvExportTest, AReplacedFileKeepsItsModeAndANewOneTheUsual) {
  std::ofstream(file("old.csv")) << "old";
  ::chmod(file("old.csv").c_str(), 0640);
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1850", .output = file("old.csv")}),
            0);
  struct stat st {};
  ::stat(file("old.csv").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // The mode of a new file depends on the process's umask, so it is set for this run and put back
  // afterwards: 0666 without 022 is 0644.
  const mode_t mask = ::umask(022);
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1850", .output = file("new.csv")}),
            0);
  ::umask(mask);
  ::stat(file("new.csv").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A pipe is written straight into and left where it is.
TEST_F(CsvExportTest, APipeIsWrittenDirectly) {
  // The same export to standard output gives the text that the pipe must deliver.
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = "1900"}), 0);
  const std::string expected = out();
  const std::string fifo = file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a pipe blocks until its other end is opened too, so reading and writing need separate
  // threads; in a single thread the export would wait forever.
  std::thread reader([&] { received = read_text(fifo); });
  EXPECT_EQ(run({.format = ExportOptions::Format::csv, .year = "1900", .output = fifo}), 0)
      << err();
  // `received` may be read only after the join, since the other thread writes to it.
  reader.join();
  EXPECT_EQ(received, expected);
  struct stat st {};
  // lstat looks at the path itself and does not follow links, so it shows that the pipe was not
  // replaced by a regular file or a link.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE", "pipe"}));
}

// Standard output that refuses what is written is a write error too.
TEST_F(CsvExportTest, AFailingStandardOutputIsAWriteError) {
  std::ostringstream err;
  // A stream without a buffer is in a bad state from the start, so everything written to it fails.
  std::ostream refusing(nullptr);
  EXPECT_EQ(
      run_export({.format = ExportOptions::Format::csv, .databases = {database()}, .year = "1850"},
                 refusing, err),
      74);
  // Searching backwards from position 0 can match only at the start, which makes this a test of
  // the prefix.
  EXPECT_EQ(err.str().rfind("rolvane: export: standard output: ", 0), 0u) << err.str();
}

// One set of options that must be refused, with the exit code expected for it.
struct BadOption {
  ExportOptions options;
  int code;
};

TEST_F(CsvExportTest, BadValuesAndMissingDatabasesAreRefused) {
  // Values that cannot be used end with 64, a database that is not there with 66.
  const BadOption cases[] = {
      {{.format = ExportOptions::Format::csv, .year = "1890"}, 64},
      {{.format = ExportOptions::Format::csv, .year = "18x0"}, 64},
      {{.format = ExportOptions::Format::gedcom, .gedcom_version = "5.5"}, 64},
      {{.format = ExportOptions::Format::sqlite}, 64},
      {{.format = ExportOptions::Format::csv, .databases = {"/nonexistent/DB"}, .year = "1850"},
       66},
  };
  for (const BadOption& c : cases) {
    EXPECT_EQ(run(c.options), c.code) << c.options.year << c.options.databases.front();
    // A refusal has to explain itself on the error stream and leave the output empty, so that a
    // program reading the output never gets part of a table.
    EXPECT_FALSE(err().empty());
    EXPECT_TRUE(out().empty());
  }
}
}  // namespace
