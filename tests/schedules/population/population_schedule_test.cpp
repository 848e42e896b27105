/*
 * Checks the column tables, letter strips and header lines of the seven census years against each
 * other. The expected letters and finishing rules come from all_years, and each test but the last
 * walks that list. Offsets, row positions and box width are added up again from the column widths,
 * so a wrong width in a table shows up as a mismatch in the columns after it. The header line
 * tests compare each format with the size of the fields it prints and with the width of the box.
 */
#include "schedules/population/population_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "schedules/population/header_line.h"
#include "store/header_field.h"
#include "text/report_line.h"

namespace {

// What each census year's form says of its columns: their letters and
// the columns the finishing rules fall on.
struct YearFigures {
  const PopulationSchedule* schedule;
  int year;
  std::string letters;
  char age;
  // A set of letters, each looked up on its own: "DEH" means the columns D, E and H.
  std::string upper_case;
  // The letter of the one column besides the second that is finished as words.
  char occupation;
};

const std::vector<YearFigures>& all_years() {
  static const std::vector<YearFigures> years = {
      {&kSchedule1850, 1850, "ABCDEFGHIJKL", 'C', "DEH", 'F'},
      {&kSchedule1860, 1860, "ABCDEFGHIJKLM", 'C', "DEI", 'F'},
      {&kSchedule1870, 1870, "ABCDEFGHIJKLMNOPQRS", 'C', "DEI", 'F'},
      {&kSchedule1880, 1880, "ABCDEFGHIJKLMNOPQRSTUVWXY", 'E', "CDW", 'L'},
      {&kSchedule1900, 1900, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01", 'H', "DEM", 'S'},
      {&kSchedule1910, 1910, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", 'F', "DEK", 'Q'},
      {&kSchedule1920, 1920, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 'H', "FGP", 'W'},
  };
  return years;
}

// Columns follow one another in the record without a gap, from the common
// part on, within the record; the row image and the box follow from them,
// and every description starts with its letter and five spaces.
TEST(PopulationSchedule, ColumnsFillTheRecordInOrder) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    const PopulationSchedule& s = *y.schedule;
    EXPECT_EQ(s.year, y.year);
    std::string letters;
    for (const PopulationColumn& c : s.columns) letters += c.letter;
    EXPECT_EQ(letters, y.letters);
    const auto& columns = s.columns;
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].offset, 6);
    EXPECT_EQ(columns[0].width, 20);
    EXPECT_EQ(columns[1].offset, 32);
    EXPECT_EQ(columns[1].width, 15);
    // The first two columns are checked by fixed numbers because they do not adjoin: A takes bytes
    // 6 to 26 and B starts at 32. B's 15 characters and NUL end at 47, so the unbroken run starts
    // at 48 with the third column.
    int next = 48;
    int row = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (k >= 2) {
        EXPECT_EQ(columns[k].offset, next) << columns[k].letter;
        next += columns[k].width + 1;
      }
      // Each column takes its width and one separator in the row. For 1850 that puts A at 0, B at
      // 21 and C at 37, and their column_positions are two higher: 2, 23 and 39.
      EXPECT_EQ(row_offset(s, k), row) << columns[k].letter;
      EXPECT_EQ(column_positions(s)[k], row + 2) << columns[k].letter;
      row += columns[k].width + 1;
    }
    EXPECT_EQ(used_length(s), next);
    EXPECT_LE(used_length(s), 170);
    // By now row also counts a separator after the last column, which the image does not have. For
    // 1850 row is 91, the image 90 and the box, with a border on each side, 92.
    EXPECT_EQ(row_image_length(s), row - 1);
    EXPECT_EQ(box_width(s), row + 1);
    for (const PopulationColumn& c : columns) {
      EXPECT_EQ(c.description.substr(0, 6), std::string(1, c.letter) + "     ");
      EXPECT_LE(c.description.size(), 79u) << c.letter;
    }
  }
}

TEST(PopulationSchedule, FinishingRulesFallOnTheNamedColumns) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    for (std::size_t k = 0; k < y.schedule->columns.size(); ++k) {
      const PopulationColumn& c = y.schedule->columns[k];
      // No letter in all_years falls under two of these rules, so the order of the tests does not
      // matter. For 1880, B and L get words, E gets age, C, D and W get upper case, A gets surname
      // and the others none.
      ColumnFinish want = ColumnFinish::none;
      if (k == 0) want = ColumnFinish::surname;
      if (k == 1 || c.letter == y.occupation) want = ColumnFinish::words;
      if (c.letter == y.age) want = ColumnFinish::age;
      if (y.upper_case.find(c.letter) != std::string::npos) want = ColumnFinish::upper_case;
      EXPECT_EQ(c.finish, want) << c.letter;
    }
  }
}

// Each letter stands over a character of its own column, and nothing else
// is on the strip.
TEST(PopulationSchedule, StripHoldsEachLetterOverItsColumn) {
  for (const YearFigures& y : all_years()) {
    SCOPED_TRACE(y.year);
    const PopulationSchedule& s = *y.schedule;
    std::string rest(s.column_strip);
    for (std::size_t k = 0; k < s.columns.size(); ++k) {
      const PopulationColumn& c = s.columns[k];
      const std::size_t at = s.column_strip.find(c.letter);
      ASSERT_NE(at, std::string_view::npos) << c.letter;
      // The letter may stand anywhere over its column but not over the separator after it: C of
      // 1850 must be at 37 to 41.
      EXPECT_GE(static_cast<int>(at), row_offset(s, k)) << c.letter;
      EXPECT_LT(static_cast<int>(at), row_offset(s, k) + c.width) << c.letter;
      // Blanking the letter found leaves in rest whatever is not accounted for, so a stray
      // character or a second copy of a letter fails the check after the loop.
      rest[at] = ' ';
    }
    EXPECT_EQ(rest, std::string(rest.size(), ' '));
    // Every slice the entry form shows is a full 78 characters.
    int largest_offset = 0;
    for (const PopulationColumn& c : s.columns)
      largest_offset = std::max(largest_offset, c.scroll_offset);
    // The strip must reach the end of the row image and also 78 characters past the largest scroll
    // offset. With the 90 characters of the 1850 image, only an offset above 12 would ask for
    // more.
    EXPECT_GE(static_cast<int>(s.column_strip.size()),
              std::max(row_image_length(s), largest_offset + 78));
  }
}

// Every header field filled to its full width, each with its own letter.
HeaderRecord full_header() {
  HeaderRecord h{};
  char fill = 'a';
  // The fields are visited by number up to notes, so notes has to remain the last one; a field
  // added after it would stay empty in the full header.
  for (int f = 0; f <= static_cast<int>(HeaderField::notes); ++f) {
    const std::span<char> slot = header_field(h, static_cast<HeaderField>(f));
    // The last byte of the slot is left zero to end the text.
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
        // Full and empty fields must give the same length, or the right border would move with the
        // data. For 1850 it is 92 characters and the two of the line end.
        ASSERT_EQ(text.size(),
                  static_cast<std::size_t>(box_width(*y.schedule)) + kReportLineEnd.size());
        EXPECT_EQ(text.front(), '\xBA');
        EXPECT_EQ(text.substr(static_cast<std::size_t>(box_width(*y.schedule)) - 1),
                  "\xBA" + std::string(kReportLineEnd));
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
      // k counts the conversions as they are met, which pairs each with the field at the same
      // place in line.fields.
      for (auto it = std::sregex_iterator(format.begin(), format.end(), conversion);
           it != std::sregex_iterator(); ++it, ++k) {
        ASSERT_LT(k, line.fields.size());
        ASSERT_TRUE(line.fields[k].has_value());
        // The slot's size includes its NUL, which is never printed.
        const std::size_t width = header_field(h, *line.fields[k]).size() - 1;
        EXPECT_EQ(std::stoul((*it)[1].str()), width) << "conversion " << k;
      }
      // k carries on from the last conversion: a field left over here would have no place in the
      // format.
      for (; k < line.fields.size(); ++k) EXPECT_FALSE(line.fields[k].has_value()) << k;
    }
  }
}

TEST(PopulationSchedule, HeaderLineAlignsFieldsAsItsFormatSays) {
  HeaderRecord h{};
  std::strcpy(h.supervisor_district, "2");
  std::strcpy(h.enumeration_district, "117");
  std::strcpy(h.written_page_no, "4");
  // The page number is left-aligned, with its padding after the 4. The two district numbers are
  // right-aligned, so 2 and 117 both end six characters after their colons.
  EXPECT_EQ(format_header_line(kSchedule1880.header_lines[0], h),
            "\xBA (written)Page No: 4                      Supervisor's Dist No:     2          "
            "        Enumeration Dist No:   117                   \xBA\r\n");
}

}  // namespace
