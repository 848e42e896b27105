#include <gtest/gtest.h>

#include <fstream>

#include "export_fixture.h"
#include "support/file_size_limit.h"

namespace {
class SqliteExportTest : public ::testing::Test, public ExportFixture {
 protected:
  // The sqlite3 shell's answer to `sql` on the exported file.
  std::string query(const std::string& sql) {
    return command_output("sqlite3 -batch -noheader -separator '|' '" + file("out.db") + "' \"" +
                          sql + "\" 2>&1");
  }
  int export_sqlite(const std::string& year = "") {
    return run({.format = ExportOptions::Format::sqlite, .year = year, .output = file("out.db")});
  }
  std::size_t entry_count() const {
    std::size_t n = 0;
    for (const SamplePage& page : sample().pages) n += page.entries.size();
    return n;
  }
};

TEST_F(SqliteExportTest, TheShellOpensItAndItsCountsAreTheRecords) {
  ASSERT_EQ(export_sqlite(), 0) << err();
  EXPECT_EQ(query("PRAGMA integrity_check"), "ok\n");
  EXPECT_EQ(query("PRAGMA foreign_key_check"), "");
  EXPECT_EQ(query("SELECT count(*) FROM pages"), std::to_string(sample().pages.size()) + "\n");
  EXPECT_EQ(query("SELECT count(*) FROM entries"), std::to_string(entry_count()) + "\n");
  EXPECT_EQ(query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'census_%' AND type='table'"),
            "13\n");
  EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name IN "
                  "('pages','entries') ORDER BY name"),
            "entries_header_no\nentries_soundex\nentries_surname\npages_printed_page_no\n");
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE", "out.db"}));
}

TEST_F(SqliteExportTest, AYearTableHoldsTheYearsColumnsByName) {
  ASSERT_EQ(export_sqlite(), 0) << err();
  const SamplePage& page = sample().pages[9];
  ASSERT_EQ(page.year, 1880);
  EXPECT_EQ(query("SELECT a_lastname, e_age, g_relationship, typeof(header_no) FROM census_1880 "
                  "JOIN pages USING (header_no) WHERE a_lastname = 'MÜLLER' AND county = "
                  "'Sangamon'"),
            "MÜLLER|45|Head|integer\n");
  // Every value of the year's own columns, in the order of the form.
  const std::string values = query("SELECT * FROM census_1880 ORDER BY entry_id");
  std::string expected;
  for (std::size_t e = 0; e < page.entries.size(); ++e) {
    // Rows are numbered in census order; 1880 follows nine pages.
    std::size_t id = e + 1;
    for (std::size_t p = 0; p < 9; ++p) id += sample().pages[p].entries.size();
    expected += std::to_string(id) + "|" + std::to_string(page.header_no);
    for (const std::string& v : page.entries[e].columns) expected += "|" + v;
    expected += "\n";
  }
  EXPECT_EQ(values, expected);
  EXPECT_EQ(query("SELECT state, county, typeof(printed_page_no), street FROM pages WHERE year = "
                  "1880"),
            "IL|Sangamon|integer|Main\n");
  EXPECT_EQ(query("SELECT males_16_upwards, typeof(males_16_upwards) FROM census_1790"),
            "1|integer\n");
}

TEST_F(SqliteExportTest, OneYearOnly) {
  ASSERT_EQ(export_sqlite("1920"), 0) << err();
  EXPECT_EQ(query("SELECT count(*), min(year) FROM pages"), "1|1920\n");
  EXPECT_EQ(query("SELECT count(*) FROM entries JOIN census_1920 USING (entry_id)"), "3\n");
}

TEST_F(SqliteExportTest, AFullDiskLeavesTheOldFileAndNoOther) {
  {
    std::ofstream(file("out.db")) << "old";
    const FileSizeLimit limit(8192);
    EXPECT_EQ(export_sqlite(), 74);
  }
  EXPECT_FALSE(err().empty());
  EXPECT_EQ(read_text(file("out.db")), "old");
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE", "out.db"}));
  EXPECT_EQ(run({.format = ExportOptions::Format::sqlite, .output = "/dev/full"}), 74);
  EXPECT_TRUE(path_exists("/dev/full"));
}
}  // namespace
