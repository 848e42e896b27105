#include "schedules/population/population_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "console/report_line.h"
#include "schedules/population/header_line.h"
#include "store/header_field.h"

namespace {

// The figures each census year's form is known by, written out as the
// census forms give them rather than computed from the tables.
struct YearFigures {
  const PopulationSchedule* schedule;
  int year;
  std::string letters;
  int used_length;
  int row_image;
  int box_width;
  std::vector<int> positions;
  int strip_length;
  std::vector<int> letter_positions;
  char age;
  std::string upper_case;
  char occupation;
};

const std::vector<YearFigures>& all_years() {
  static const std::vector<YearFigures> years = {
      {&kSchedule1850, 1850, "ABCDEFGHIJKL", 102, 90, 92,
       {2, 23, 39, 45, 47, 49, 63, 71, 79, 81, 83, 85}, 168,
       {0, 21, 41, 43, 45, 47, 61, 69, 77, 79, 81, 83}, 'C', "DEH", 'F'},
      {&kSchedule1860, 1860, "ABCDEFGHIJKLM", 110, 98, 100,
       {2, 23, 39, 45, 47, 49, 63, 71, 79, 87, 89, 91, 93}, 123,
       {0, 21, 41, 43, 45, 47, 61, 69, 77, 85, 87, 89, 93}, 'C', "DEI", 'F'},
      {&kSchedule1870, 1870, "ABCDEFGHIJKLMNOPQRS", 120, 108, 110,
       {2, 23, 39, 45, 47, 49, 63, 71, 79, 87, 89, 91, 95, 99, 101, 103, 105, 107, 109}, 123,
       {0, 21, 41, 43, 45, 47, 61, 69, 77, 85, 87, 89, 93, 97, 99, 101, 103, 105, 107}, 'C', "DEI",
       'F'},
      {&kSchedule1880, 1880, "ABCDEFGHIJKLMNOPQRSTUVWXY", 144, 132, 134,
       {2, 23, 39, 41, 43, 49, 53, 59, 61, 63, 65, 67, 81, 84, 95, 97, 99, 101, 103, 105, 107, 109,
        111, 119, 127},
       159,
       {0, 21, 37, 39, 41, 47, 51, 57, 59, 61, 63, 65, 79, 82, 93, 95, 97, 99, 101, 103, 105, 107,
        109, 117, 125},
       'E', "CDW", 'L'},
      {&kSchedule1900, 1900, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01", 157, 145, 147,
       {2, 23, 39, 45, 47, 49, 53, 58, 64, 66, 69, 72, 75, 83, 91, 99, 104, 108, 110, 124, 127, 130,
        132, 134, 136, 138, 140, 142},
       145,
       {0, 21, 37, 43, 45, 47, 51, 59, 62, 64, 67, 70, 73, 81, 89, 97, 102, 106, 108, 122, 125, 128,
        130, 132, 134, 136, 138, 140},
       'H', "DEM", 'S'},
      {&kSchedule1910, 1910, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", 169, 157, 159,
       {2,   23,  39,  45,  47,  49,  55,  57,  60,  63,  66,  74,  82,  90,  95, 97,
        105, 119, 125, 131, 133, 136, 138, 140, 142, 144, 146, 148, 154, 156, 158},
       164,
       {0,   21,  37,  43,  45,  50,  53,  55,  58,  61,  64,  72,  80,  88,  93, 95,
        103, 117, 123, 129, 131, 134, 136, 138, 140, 142, 144, 146, 152, 154, 156},
       'F', "DEK", 'Q'},
      {&kSchedule1920, 1920, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 170, 158, 160,
       {2,  23, 39, 45, 47, 49, 51,  53,  59,  61,  66,  68,  73,
        75, 77, 79, 87, 95, 103, 111, 119, 127, 129, 143, 149, 155},
       159,
       {0,  21, 37, 43, 45, 47, 49,  55,  57,  59,  64,  66,  71,
        73, 75, 77, 85, 93, 101, 109, 117, 125, 127, 141, 147, 153},
       'H', "FGP", 'W'},
  };
  return years;
}

TEST(PopulationSchedule, EachYearIsFoundByItsNumberAndNoOtherYearIs) {
  for (const YearFigures& y : all_years()) EXPECT_EQ(population_schedule(y.year), y.schedule);
  for (const int year : {0, 1840, 1890, 1930}) EXPECT_EQ(population_schedule(year), nullptr);
}

TEST(PopulationSchedule, ColumnsGiveTheYearsFigures) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    const PopulationSchedule& s = *y.schedule;
    EXPECT_EQ(s.year, y.year);
    std::string letters;
    for (const ColumnSpec& c : s.columns) letters += c.letter;
    EXPECT_EQ(letters, y.letters);
    EXPECT_EQ(used_length(s), y.used_length);
    EXPECT_EQ(row_image_length(s), y.row_image);
    EXPECT_EQ(box_width(s), y.box_width);
    EXPECT_EQ(column_positions(s), y.positions);
  }
}

// Columns follow one another in the record without a gap, from the common
// part on, and every description starts with its letter and five spaces.
TEST(PopulationSchedule, ColumnsFillTheRecordInOrder) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    const auto& columns = y.schedule->columns;
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].offset, 6);
    EXPECT_EQ(columns[0].width, 20);
    EXPECT_EQ(columns[1].offset, 32);
    EXPECT_EQ(columns[1].width, 15);
    int next = 48;
    for (std::size_t k = 2; k < columns.size(); ++k) {
      EXPECT_EQ(columns[k].offset, next) << columns[k].letter;
      next += columns[k].width + 1;
    }
    for (const ColumnSpec& c : columns) {
      EXPECT_EQ(c.description.substr(0, 6), std::string(1, c.letter) + "     ");
      EXPECT_LE(c.description.size(), 79u) << c.letter;
    }
  }
}

TEST(PopulationSchedule, FinishingRulesFallOnTheNamedColumns) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    for (std::size_t k = 0; k < y.schedule->columns.size(); ++k) {
      const ColumnSpec& c = y.schedule->columns[k];
      ColumnFinish want = ColumnFinish::none;
      if (k == 0) want = ColumnFinish::surname;
      if (k == 1 || c.letter == y.occupation) want = ColumnFinish::words;
      if (c.letter == y.age) want = ColumnFinish::age;
      if (y.upper_case.find(c.letter) != std::string::npos) want = ColumnFinish::upper_case;
      EXPECT_EQ(c.finish, want) << c.letter;
    }
  }
}

TEST(PopulationSchedule, StripHoldsEachLetterAtItsPlace) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    const PopulationSchedule& s = *y.schedule;
    ASSERT_EQ(static_cast<int>(s.column_strip.size()), y.strip_length);
    std::string want(static_cast<std::size_t>(y.strip_length), ' ');
    for (std::size_t k = 0; k < y.letters.size(); ++k) {
      want[static_cast<std::size_t>(y.letter_positions[k])] = y.letters[k];
    }
    EXPECT_EQ(s.column_strip, want);
    // Every slice the entry form shows is a full 78 characters.
    int largest_offset = 0;
    for (const ColumnSpec& c : s.columns) largest_offset = std::max(largest_offset, c.scroll_offset);
    EXPECT_GE(y.strip_length, std::max(y.row_image, largest_offset + 78));
  }
}

// Every header field filled to its full width, each with its own letter.
HeaderRecord full_header() {
  HeaderRecord h{};
  char fill = 'a';
  for (int f = 0; f <= static_cast<int>(HeaderField::notes); ++f) {
    const std::span<char> slot = header_field(h, static_cast<HeaderField>(f));
    std::fill(slot.begin(), slot.end() - 1, fill++);
  }
  return h;
}

TEST(PopulationSchedule, HeaderLinesAreBoxWideWithFullAndEmptyFields) {
  const HeaderRecord full = full_header();
  const HeaderRecord empty{};
  for (const YearFigures& y : all_years()) {
    for (const HeaderLine& line : y.schedule->header_lines) {
      SCOPED_TRACE(testing::Message() << y.year << ": " << line.format);
      for (const HeaderRecord* h : {&full, &empty}) {
        const std::string text = format_header_line(line, *h);
        ASSERT_EQ(text.size(), static_cast<std::size_t>(y.box_width) + kReportLineEnd.size());
        EXPECT_EQ(text.front(), '\xBA');
        EXPECT_EQ(text.substr(static_cast<std::size_t>(y.box_width) - 1), "\xBA" + std::string(kReportLineEnd));
      }
    }
  }
}

// Each conversion names a field as wide as the conversion, so a full field
// neither overflows its place nor leaves a gap.
TEST(PopulationSchedule, HeaderLineConversionsMatchTheirFieldsWidths) {
  HeaderRecord h{};
  const std::regex conversion("%-?([0-9]+)s");
  for (const YearFigures& y : all_years()) {
    for (const HeaderLine& line : y.schedule->header_lines) {
      SCOPED_TRACE(testing::Message() << y.year << ": " << line.format);
      const std::string format(line.format);
      std::size_t k = 0;
      for (auto it = std::sregex_iterator(format.begin(), format.end(), conversion);
           it != std::sregex_iterator(); ++it, ++k) {
        ASSERT_LT(k, line.fields.size());
        ASSERT_TRUE(line.fields[k].has_value());
        const std::size_t width = header_field(h, *line.fields[k]).size() - 1;
        EXPECT_EQ(std::stoul((*it)[1].str()), width) << "conversion " << k;
      }
      for (; k < line.fields.size(); ++k) EXPECT_FALSE(line.fields[k].has_value()) << k;
    }
  }
}

TEST(PopulationSchedule, HeaderLineAlignsFieldsAsItsFormatSays) {
  HeaderRecord h{};
  std::strcpy(h.supervisor_district, "2");
  std::strcpy(h.enumeration_district, "117");
  std::strcpy(h.written_page_no, "4");
  EXPECT_EQ(format_header_line(kSchedule1880.header_lines[0], h),
            "\xBA (written)Page No: 4                      Supervisor's Dist No:     2          "
            "        Enumeration Dist No:   117                   \xBA\r\n");
}

}  // namespace
