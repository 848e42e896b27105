#include "export/xlsx_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

#include "export/year_columns.h"
#include "export_fixture.h"
#include "support/file_size_limit.h"

namespace {
// Debian's openpyxl is a module of the system's Python.
constexpr const char* kSystemPython = "/usr/bin/python3";

// Each sheet as openpyxl reads it: a row naming the sheet, then its rows,
// each cell its type ("s" text, "n" number) and value, "" when empty; and
// after the sheet's rows one of its frozen cell, the first heading's
// boldness and the columns' widths.
const char* const kReadBack =
    "import openpyxl,sys\n"
    "wb = openpyxl.load_workbook(sys.argv[1])\n"
    "h = lambda v: str(v).encode().hex()\n"
    "for ws in wb.worksheets:\n"
    "  print(h('sheet ' + ws.title))\n"
    "  for row in ws.iter_rows():\n"
    "    print('|'.join('' if c.value is None else h(c.data_type + str(c.value)) for c in row))\n"
    "  widths = [ws.column_dimensions[openpyxl.utils.get_column_letter(i + 1)].width\n"
    "            for i in range(ws.max_column)]\n"
    "  print('|'.join(h(v) for v in [ws.freeze_panes, ws['A1'].font.b] + widths))\n";

struct Sheet {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> view;  // frozen cell, bold, widths
};

class XlsxExportTest : public ::testing::Test, public ExportFixture {
 protected:
  int export_xlsx(const std::string& year = "") {
    return run({.format = ExportOptions::Format::xlsx, .year = year, .output = file("out.xlsx")});
  }
  // The sheets by name, in the order of the tabs.
  std::vector<std::pair<std::string, Sheet>> read_back() {
    std::vector<std::pair<std::string, Sheet>> sheets;
    for (auto& row : python_rows(kSystemPython, kReadBack, file("out.xlsx"))) {
      if (row.size() == 1 && row[0].starts_with("sheet ")) {
        sheets.push_back({row[0].substr(6), {}});
      } else if (!sheets.empty()) {
        sheets.back().second.rows.push_back(row);
      }
    }
    for (auto& [name, sheet] : sheets) {
      sheet.view = sheet.rows.back();
      sheet.rows.pop_back();
    }
    return sheets;
  }
  // Types `typed` into the sample's field `short_name` of an entry, and
  // keeps what an export must show for it in pages().
  struct Typed {
    int year;
    std::size_t entry;
    std::string_view short_name;
    std::string typed, shown;
  };
  void type_fields(std::span<const Typed> fields) {
    for (const Typed& t : fields) {
      SamplePage& page = *std::find_if(pages_.begin(), pages_.end(),
                                       [&](const SamplePage& p) { return p.year == t.year; });
      const auto& columns = year_columns(*find_census_year(t.year)).columns;
      const ExportColumn* column =
          find_column(year_columns(*find_census_year(t.year)), t.short_name);
      std::fstream persons(database() + "/rol$pers.dta",
                           std::ios::in | std::ios::out | std::ios::binary);
      persons.seekp((page.entries[t.entry].record - 1) * 170 + column->place.offset);
      persons.write(t.typed.c_str(), static_cast<std::streamsize>(t.typed.size() + 1));
      page.entries[t.entry].columns[static_cast<std::size_t>(column - columns.data())] = t.shown;
    }
  }
  // The sample as the fields typed make it.
  const std::vector<SamplePage>& pages() const { return pages_; }

 private:
  std::vector<SamplePage> pages_ = sample().pages;
};

std::string text_cell(const std::string& value) {
  return value.empty() ? "" : "s" + value;
}

// Every value of every sheet is the record's field, of the cell type it
// should be: the program's numbers and a household's tallies numbers, all
// else text as typed.
TEST_F(XlsxExportTest, EveryValueReadsBackAsTheRecordsField) {
  // The sample has "3/12", quotes, commas, a line break and every letter
  // of code page 437; the workbook's XML holds no control codes, which are
  // shown as the PC shows them.
  const Typed typed[] = {
      {1880, 2, "age", "045", "045"},
      {1910, 0, "occupation",
       "a\x01"
       "b\x7F"
       "c\td",
       "a☺b⌂c\td"},
      {1920, 1, "birthplace", "1e5", "1e5"},
  };
  type_fields(typed);
  ASSERT_EQ(export_xlsx(), 0) << err();
  const auto sheets = read_back();
  ASSERT_EQ(sheets.size(), pages().size() + 1);
  std::size_t persons_before = 0;
  for (std::size_t p = 0; p < pages().size(); ++p) {
    const SamplePage& page = pages()[p];
    SCOPED_TRACE(page.year);
    const auto& [name, sheet] = sheets[p];
    EXPECT_EQ(name, std::to_string(page.year));
    ASSERT_EQ(run({.format = ExportOptions::Format::csv, .year = name}), 0);
    const std::string csv_header = out().substr(0, out().find("\r\n"));
    const auto& columns = year_columns(*find_census_year(page.year)).columns;
    ASSERT_EQ(sheet.rows.size(), page.entries.size() + 1);
    std::string headings;
    for (const std::string& h : sheet.rows[0])
      headings += (headings.empty() ? "" : ",") + h.substr(1);
    EXPECT_EQ(headings, csv_header);
    // The common columns, the year's own, then the person.
    const std::size_t common = sheet.rows[0].size() - columns.size() - 1;
    for (std::size_t e = 0; e < page.entries.size(); ++e) {
      const SampleEntry& entry = page.entries[e];
      const auto& row = sheet.rows[e + 1];
      ASSERT_EQ(row.size(), sheet.rows[0].size());
      for (std::size_t c = 0; c < common; ++c) {
        const std::string heading = sheet.rows[0][c].substr(1);
        const std::string value = sample_common_value(page, entry, heading);
        const bool number = heading == "header_no" || heading == "entry_no" || heading == "slot" ||
                            heading == "year";
        EXPECT_EQ(row[c], number ? "n" + value : text_cell(value)) << heading;
      }
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& value = entry.columns[c];
        const bool count = columns[c].kind == ExportColumn::Kind::count;
        EXPECT_EQ(row[common + c], count && !value.empty() ? "n" + value : text_cell(value))
            << columns[c].name;
      }
      // Without links each entry is a person of its own, numbered in
      // census order through every year.
      EXPECT_EQ(row.back(), "n" + std::to_string(persons_before + e + 1));
    }
    persons_before += page.entries.size();
  }
}
// The headings stay in view in bold, and each column is as wide as its
// widest value.
TEST_F(XlsxExportTest, HeadingsAreFrozenAndBoldAndColumnsFitted) {
  ASSERT_EQ(export_xlsx(), 0) << err();
  for (const auto& [name, sheet] : read_back()) {
    SCOPED_TRACE(name);
    ASSERT_GE(sheet.view.size(), 3u);
    EXPECT_EQ(sheet.view[0], "A2");
    EXPECT_EQ(sheet.view[1], "True");
    for (std::size_t c = 0; c + 2 < sheet.view.size(); ++c) {
      // The characters of the longest value, its type letter left out.
      std::size_t longest = 0;
      for (const auto& row : sheet.rows) {
        const std::string& v = row[c];
        if (v.empty()) continue;
        const auto characters =
            std::count_if(v.begin(), v.end(), [](char b) { return (b & 0xC0) != 0x80; });
        longest = std::max<std::size_t>(longest, static_cast<std::size_t>(characters) - 1);
      }
      const double width = std::stod(sheet.view[c + 2]);
      EXPECT_GT(width, static_cast<double>(longest)) << sheet.rows[0][c];
      EXPECT_LT(width, static_cast<double>(longest + 4)) << sheet.rows[0][c];
    }
  }
}

TEST_F(XlsxExportTest, ThePagesSheetHoldsEveryHeaderField) {
  ASSERT_EQ(export_xlsx("1880"), 0) << err();
  const auto sheets = read_back();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].first, "1880");
  const auto& [name, sheet] = sheets[1];
  EXPECT_EQ(name, "Pages");
  ASSERT_EQ(sheet.rows.size(), 2u);
  const SamplePage& page = pages()[9];
  ASSERT_EQ(page.year, 1880);
  EXPECT_EQ(sheet.rows[1][0], "n" + std::to_string(page.header_no));
  EXPECT_EQ(sheet.rows[1][1], "n1880");
  ASSERT_EQ(sheet.rows[0].size(), page.fields.size() + 2);
  for (std::size_t c = 2; c < sheet.rows[0].size(); ++c) {
    const std::string field = sheet.rows[0][c].substr(1);
    EXPECT_EQ(sheet.rows[1][c], text_cell(page.fields.at(field))) << field;
  }
}

// LibreOffice Calc reads the workbook's every sheet as the CSV export
// writes the year, value for value: "045" and "3/12" stay text.
TEST_F(XlsxExportTest, LibreOfficeReadsWhatTheCsvHolds) {
  type_fields(std::vector<Typed>{{1880, 2, "age", "045", "045"}});
  ASSERT_EQ(export_xlsx(), 0) << err();
  const std::string folder = file("calc");
  ::mkdir(folder.c_str(), 0777);
  int status = -1;
  // Every sheet to a file of its own, as text as shown, in UTF-8.
  const std::string command =
      "cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
      "/profile --headless --convert-to "
      "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' "
      "'" +
      file("out.xlsx") + "' >/dev/null 2>&1";
  command_output(command, &status);
  ASSERT_EQ(status, 0) << command;
  // Every year's CSV file, so that the persons are numbered through the
  // years as in the workbook.
  ::mkdir(file("csv").c_str(), 0777);
  ASSERT_EQ(run({.format = ExportOptions::Format::csv, .output = file("csv")}), 0);
  for (const SamplePage& page : pages()) {
    SCOPED_TRACE(page.year);
    const std::string year = std::to_string(page.year);
    EXPECT_EQ(read_csv(folder + "/out-" + year + ".csv"),
              read_csv(file("csv/SAMPLE-" + year + ".csv")));
  }
  EXPECT_EQ(read_csv(folder + "/out-1880.csv")[3][31], "045");
}

// A year with more rows than a sheet holds goes on over sheets of its own,
// each with the headings.
TEST_F(XlsxExportTest, AYearTooLargeForASheetGoesOnOverMore) {
  ExportDatabase db;
  std::error_code error;
  ASSERT_TRUE(open_export_database(database(), db, error));
  std::ostringstream out, err;
  CensusPass pass;
  ASSERT_EQ(::export_xlsx(db, {find_census_year(1850), file("out.xlsx"), 3}, out, err, pass), 0)
      << err.str();
  const auto sheets = read_back();
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].first, "1850");
  EXPECT_EQ(sheets[1].first, "1850 (2)");
  EXPECT_EQ(sheets[2].first, "Pages");
  ASSERT_EQ(sheets[0].second.rows.size(), 3u);
  ASSERT_EQ(sheets[1].second.rows.size(), 2u);
  EXPECT_EQ(sheets[1].second.rows[0], sheets[0].second.rows[0]);
  const auto slot = [&](std::size_t sheet, std::size_t row) {
    return sheets[sheet].second.rows[row][2];
  };
  EXPECT_EQ(slot(0, 1) + slot(0, 2) + slot(1, 1), "n1n2n3");
}

// The pages of many databases can be more than a sheet holds: they go on
// over sheets of their own too, each page on one of them.
TEST_F(XlsxExportTest, PagesTooManyForASheetGoOnOverMore) {
  ExportDatabase db;
  std::error_code error;
  ASSERT_TRUE(open_export_database(database(), db, error));
  std::ostringstream out, err;
  CensusPass pass;
  ASSERT_EQ(::export_xlsx(db, {nullptr, file("out.xlsx"), 3}, out, err, pass), 0) << err.str();
  std::vector<std::string> header_numbers, names;
  for (const auto& [name, sheet] : read_back()) {
    if (!name.starts_with("Pages")) continue;
    names.push_back(name);
    ASSERT_LE(sheet.rows.size(), 3u) << name;
    for (std::size_t r = 1; r < sheet.rows.size(); ++r) header_numbers.push_back(sheet.rows[r][0]);
  }
  const std::size_t count = sample().pages.size();
  ASSERT_GE(count, 3u);
  ASSERT_EQ(names.size(), (count + 1) / 2);
  EXPECT_EQ(names[1], "Pages (2)");
  std::vector<std::string> expected;
  for (const SamplePage& page : sample().pages)
    expected.push_back("n" + std::to_string(page.header_no));
  std::sort(header_numbers.begin(), header_numbers.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(header_numbers, expected);
}

TEST_F(XlsxExportTest, StandardOutputAndAFullDisk) {
  ASSERT_EQ(run({.format = ExportOptions::Format::xlsx, .year = "1790"}), 0) << err();
  EXPECT_TRUE(out().starts_with("PK\x03\x04"));
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE"}));
  {
    std::ofstream(file("out.xlsx")) << "old";
    const FileSizeLimit limit(4096);
    EXPECT_EQ(export_xlsx(), 74);
  }
  EXPECT_NE(err().find("out.xlsx"), std::string::npos);
  EXPECT_EQ(read_text(file("out.xlsx")), "old");
  EXPECT_EQ(folder_names(file("")), (std::vector<std::string>{"SAMPLE", "out.xlsx"}));
}
}  // namespace
