#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>

#include "export_fixture.h"

namespace {
// Debian's openpyxl is a module of the system's Python.
constexpr const char* kSystemPython = "/usr/bin/python3";

class LinkedExportTest : public ::testing::Test, public ExportFixture {
 protected:
  int export_linked(ExportOptions options) {
    return run(with_links(std::move(options), sample_links(sample())));
  }

  // The person each entry of the sample should be, by year and slot: the
  // persons numbered in census order of their first entries, the first
  // entries of 1860 and 1870 the person of 1850's first.
  std::map<std::pair<int, std::size_t>, std::string> expected_persons() const {
    std::map<std::pair<int, std::size_t>, std::string> persons;
    int next = 0;
    for (const SamplePage& page : sample().pages) {
      for (const SampleEntry& entry : page.entries) {
        const auto slot = static_cast<std::size_t>(entry.slot);
        const bool joined = slot == 1 && (page.year == 1860 || page.year == 1870);
        persons[{page.year, slot}] = joined ? persons.at({1850, 1}) : std::to_string(++next);
      }
    }
    return persons;
  }
};

// Every year to its file, read back by Python's csv module: the linked
// entries share a person, through the years and their files; a proposal
// joins no one.
TEST_F(LinkedExportTest, CsvEntriesLinkedAsOnePersonShareItsId) {
  ::mkdir(file("csv").c_str(), 0777);
  ASSERT_EQ(export_linked({.format = ExportOptions::Format::csv, .output = file("csv")}), 0)
      << err();
  const auto expected = expected_persons();
  std::set<std::string> persons;
  for (const SamplePage& page : sample().pages) {
    SCOPED_TRACE(page.year);
    const auto rows = read_csv(file("csv/SAMPLE-" + std::to_string(page.year) + ".csv"));
    ASSERT_EQ(rows.size(), page.entries.size() + 1);
    ASSERT_EQ(rows[0].back(), "person_id");
    for (std::size_t e = 0; e < page.entries.size(); ++e) {
      const auto slot = static_cast<std::size_t>(page.entries[e].slot);
      EXPECT_EQ(rows[e + 1].back(), expected.at({page.year, slot})) << slot;
      persons.insert(rows[e + 1].back());
    }
  }
  EXPECT_EQ(sample_page(sample(), 1850).entries.size(), 3u);
  EXPECT_NE(expected.at({1850, 2}), expected.at({1860, 2}));
  EXPECT_EQ(persons.size(), expected.size() - 2);
}

// One year alone: its entries' links lead out of the export, so each is a
// person of its own, numbered from 1.
TEST_F(LinkedExportTest, ALinkToAnEntryLeftOutOfTheExportIsLeftOut) {
  ASSERT_EQ(export_linked(
                {.format = ExportOptions::Format::csv, .year = "1860", .output = file("1860.csv")}),
            0)
      << err();
  std::vector<std::string> persons;
  for (const auto& row : read_csv(file("1860.csv"))) persons.push_back(row.back());
  EXPECT_EQ(persons, (std::vector<std::string>{"person_id", "1", "2", "3"}));
}

TEST_F(LinkedExportTest, SqliteSharesThePersonAndListsTheLinks) {
  ASSERT_EQ(export_linked({.format = ExportOptions::Format::sqlite, .output = file("out.db")}), 0)
      << err();
  const auto query = [&](const std::string& sql) { return sqlite_answer(file("out.db"), sql); };
  const auto expected = expected_persons();
  const auto person = [&](int year, std::size_t slot) { return expected.at({year, slot}); };
  EXPECT_EQ(query("SELECT year, slot, person_id FROM entries JOIN pages USING (header_no) "
                  "WHERE year BETWEEN 1850 AND 1870 AND slot < 3 ORDER BY entry_id"),
            "1850|1|" + person(1850, 1) + "\n1850|2|" + person(1850, 2) + "\n1860|1|" +
                person(1850, 1) + "\n1860|2|" + person(1860, 2) + "\n1870|1|" + person(1850, 1) +
                "\n1870|2|" + person(1870, 2) + "\n");
  EXPECT_EQ(query("SELECT a.year, ea.slot, b.year, eb.slot, verdict, quote(score) FROM links "
                  "JOIN entries AS ea ON ea.entry_id = earlier_entry_id "
                  "JOIN pages AS a ON a.header_no = ea.header_no "
                  "JOIN entries AS eb ON eb.entry_id = later_entry_id "
                  "JOIN pages AS b ON b.header_no = eb.header_no ORDER BY links.rowid"),
            "1850|1|1860|1|accepted|NULL\n1860|1|1870|1|accepted|NULL\n"
            "1850|2|1860|2|proposed|0.91\n");
  EXPECT_EQ(query("SELECT count(DISTINCT person_id) FROM persons WHERE slot = 1 AND year IN "
                  "(1850, 1860, 1870)"),
            "1\n");
  EXPECT_EQ(query("PRAGMA foreign_key_check"), "");
}

// The workbook read back by openpyxl: each year's sheet ends in the person
// column, linked entries sharing their person.
TEST_F(LinkedExportTest, XlsxEntriesLinkedAsOnePersonShareItsId) {
  ASSERT_EQ(export_linked({.format = ExportOptions::Format::xlsx, .output = file("out.xlsx")}), 0)
      << err();
  const auto rows = python_rows(kSystemPython,
                                "import openpyxl,sys\n"
                                "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                "h = lambda v: str(v).encode().hex()\n"
                                "for name in ('1850', '1860', '1870'):\n"
                                "  for row in wb[name].iter_rows(min_row=2, max_row=3):\n"
                                "    print(h(name) + '|' + h(row[2].value) + '|' + "
                                "h(row[-1].value))\n",
                                file("out.xlsx"));
  const auto expected = expected_persons();
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[2], expected.at({std::stoi(row[0]), std::stoul(row[1])}))
        << row[0] << " " << row[1];
  }
}
}  // namespace
