#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "export/year_columns.h"
#include "export_fixture.h"
#include "support/file_size_limit.h"

namespace {
class SqliteExportTest : public ::testing::Test, public ExportFixture {
 protected:
  // The sqlite3 shell's answer to `sql` on the exported file.
  std::string query(const std::string& sql) { return sqlite_answer(file("out.db"), sql); }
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
            "entries_header_no\nentries_person_id\nentries_soundex\nentries_surname\n"
            "pages_printed_page_no\n");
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
            "IL|Sangamon|text|Main\n");
  EXPECT_EQ(query("SELECT males_16_upwards, typeof(males_16_upwards) FROM census_1790"),
            "1|integer\n");
}

// A transcribed field is text however it reads ("045", "140"), so that
// one comparison finds it in every row; only the program's own numbers and
// a household's counts, held in the record as numbers, are integers.
TEST_F(SqliteExportTest, WhatWasTypedIsTextAndOnlyThePrograms_NumbersAreIntegers) {
  ASSERT_EQ(export_sqlite(), 0) << err();
  EXPECT_EQ(query("SELECT typeof(family_no), typeof(e_age), typeof(slot) FROM pages JOIN "
                  "census_1880 USING (header_no) JOIN entries USING (entry_id) "
                  "WHERE family_no = '46' AND e_age = '45'"),
            "text|text|integer\n");
  std::string expected =
      "pages.header_no\npages.year\nentries.entry_id\nentries.header_no\nentries.entry_no\n"
      "entries.slot\nentries.person_id\n";
  const auto integer = [&](const std::string& table, std::string_view column) {
    expected += table + "." + std::string(column) + "\n";
  };
  for (const CensusYear& year : census_years()) {
    const std::string table = "census_" + std::to_string(year.year);
    integer(table, "entry_id");
    integer(table, "header_no");
    for (const ExportColumn& c : year_columns(year).columns) {
      if (c.kind == ExportColumn::Kind::count) integer(table, c.name);
    }
  }
  expected += "links.earlier_entry_id\nlinks.later_entry_id\nlinks.score\n";
  EXPECT_EQ(query("SELECT m.name || '.' || c.name FROM sqlite_master AS m, "
                  "pragma_table_info(m.name) AS c WHERE m.type = 'table' AND c.type <> 'TEXT' "
                  "ORDER BY m.name = 'pages' DESC, m.name = 'entries' DESC, m.name, c.cid"),
            expected);
  // But the linker's score, which is no one's typing.
  EXPECT_EQ(query("SELECT m.name || '.' || c.name FROM sqlite_master AS m, "
                  "pragma_table_info(m.name) AS c "
                  "WHERE m.type = 'table' AND c.type NOT IN ('TEXT', 'INTEGER')"),
            "links.score\n");
}

// The sample's value of the year's column `name`, "" where the year has
// none (NULL, as the shell shows it).
std::string sample_value(const SamplePage& page, const SampleEntry& entry, std::string_view name) {
  const auto& columns = year_columns(*find_census_year(page.year)).columns;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].name == name) return entry.columns[c];
  }
  return "";
}

// Questions asked once of the persons view rather than of each year.
TEST_F(SqliteExportTest, ThePersonsViewAnswersAcrossTheYears) {
  // The first person of 1870 and the second of 1880 were born in Ireland.
  for (const auto& [year, entry] : {std::pair{1870, 0}, std::pair{1880, 1}}) {
    const auto page = std::find_if(sample().pages.begin(), sample().pages.end(),
                                   [&](const SamplePage& p) { return p.year == year; });
    const FieldPlace place =
        find_column(year_columns(*find_census_year(year)), "birthplace")->place;
    std::fstream persons(database() + "/rol$pers.dta",
                         std::ios::in | std::ios::out | std::ios::binary);
    persons.seekp((page->entries[static_cast<std::size_t>(entry)].record - 1) * 170 + place.offset);
    persons.write("IRELAND", 8);
  }
  ASSERT_EQ(export_sqlite(), 0) << err();
  std::string mullers;
  for (const SamplePage& page : sample().pages) {
    if (page.year < 1850) continue;
    mullers += std::to_string(page.year) + "|" + page.entries[0].given_names + "\n";
  }
  EXPECT_EQ(query("SELECT year, given_names FROM persons WHERE surname = 'MÜLLER' ORDER BY year"),
            mullers);
  EXPECT_EQ(query("SELECT surname, age, sex FROM persons WHERE birthplace = 'IRELAND' AND year = "
                  "1880"),
            "PEÑA|3/12|F\n");
  // Before 1880 no relationship was asked: a family's head is its first.
  EXPECT_EQ(query("SELECT year, surname FROM persons WHERE county = 'Sangamon' AND year BETWEEN "
                  "1850 AND 1880 AND (relationship = 'Head' OR (relationship IS NULL AND slot = "
                  "1)) ORDER BY year"),
            "1860|MÜLLER\n1880|MÜLLER\n");
  // Every year's column of the same meaning under the one name, NULL where
  // the year did not ask.
  EXPECT_EQ(query("SELECT year, group_concat(age, ','), group_concat(coalesce(relationship, '-'), "
                  "','), group_concat(sex, '') FROM persons GROUP BY year ORDER BY year"),
            "1850|45,3/12,abt 5|-,-,-|MFX\n1860|45,3/12,abt 5|-,-,-|MFX\n"
            "1870|45,3/12,abt 5|-,-,-|MFX\n1880|45,3/12,abt 5|Head,Wife,Son|MFX\n"
            "1900|45,3/12,abt 5|Head,Wife,Son|MFX\n1910|45,3/12,abt 5|Head,Wife,Son|MFX\n"
            "1920|45,3/12,abt 5|Head,Wife,Son|MFX\n");
}

// Every household with its head and its year's tallies by caption.
TEST_F(SqliteExportTest, TheHouseholdsViewHoldsEveryYearsTallies) {
  ASSERT_EQ(export_sqlite(), 0) << err();
  std::string expected;
  for (const SamplePage& page : sample().pages) {
    if (page.year > 1840) continue;
    const SampleEntry& head = page.entries[0];
    expected += std::to_string(page.year) + "|" + head.surname + "|" +
                sample_value(page, head, "males_16_upwards") + "|" +
                sample_value(page, head, "slaves") + "\n";
  }
  EXPECT_EQ(query("SELECT year, surname, males_16_upwards, slaves FROM households ORDER BY year"),
            expected);
}

// The manual page's part on SQLite names every table, view and column.
TEST_F(SqliteExportTest, TheManualPageDocumentsEveryTableViewAndColumn) {
  ASSERT_EQ(export_sqlite(), 0) << err();
  const std::string manual = read_text(ROLVANE_MANUAL);
  const auto begin = manual.find("export sqlite ");
  const std::string part = manual.substr(begin, manual.find(".PP", begin) - begin);
  std::istringstream names(
      query("SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
            "WHERE m.type IN ('table', 'view')"));
  std::string line;
  while (std::getline(names, line)) {
    const auto bar = line.find('|');
    EXPECT_NE(part.find(line.substr(0, bar)), std::string::npos) << line;
    // A name stands whole: followed by a comma, a space, a bracket or a
    // full stop.
    EXPECT_TRUE(std::regex_search(part, std::regex("\\b" + line.substr(bar + 1) + "[,. )\n]")))
        << line;
  }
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
