/*
 * Checks the one-line picture of a person that the grid shows. The first tests compare row_image's
 * text directly, for a filled, a blank and a damaged record; the last one draws through
 * draw_person_row and reads the cells back.
 */
#include "schedules/population/person_row.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/grid_view.h"
#include "page_fixture.h"
#include "support/scripted_terminal.h"

namespace {

TEST(PersonRow, ColumnsStandRightAlignedOneSpaceApart) {
  const PersonRecord p = typed_person(
      kSchedule1850, {{'A', "SMITH"}, {'B', "Mary Ann"}, {'C', "25"}, {'D', "F"}, {'H', "OHIO"}});
  const std::string pieces[] = {"SMITH               ",
                                "Mary Ann       ",
                                "   25",
                                "F",
                                " ",
                                std::string(13, ' '),
                                "       ",
                                "OHIO   ",
                                " ",
                                " ",
                                " ",
                                "       "};
  std::string want = pieces[0];
  // Twelve columns of 79 characters in all, with 11 separators between them, give the 90 checked
  // below.
  for (std::size_t k = 1; k < std::size(pieces); ++k) want += ' ' + pieces[k];
  ASSERT_EQ(want.size(), 90u);
  EXPECT_EQ(row_image(kSchedule1850, p, ' '), want);
}

TEST(PersonRow, BlankPersonIsSpacesAndSeparatorsOnly) {
  const std::string image = row_image(kSchedule1880, PersonRecord{}, '|');
  EXPECT_EQ(image.size(), 132u);
  // 25 columns need 24 separators: there is none before the first or after the last.
  EXPECT_EQ(std::count(image.begin(), image.end(), '|'), 24);
  EXPECT_EQ(image.find_first_not_of(" |"), std::string::npos);
  EXPECT_EQ(image.substr(20, 1), "|");
}

// A record damaged so that a column has no NUL shows only the column's
// width of it, so the columns after it keep their places.
TEST(PersonRow, ColumnWithoutNulShowsItsWidthOnly) {
  PersonRecord p = typed_person(kSchedule1850, {{'E', "W"}});
  // Six bytes fill the five of column C and its NUL as well, so nothing ends the text inside the
  // field.
  p.details[0] = p.details[1] = p.details[2] = p.details[3] = p.details[4] = p.details[5] = '9';
  const std::string image = row_image(kSchedule1850, p, ' ');
  EXPECT_EQ(image.size(), 90u);
  // C starts at 20 + 1 + 15 + 1 = 37. After its five digits come a separator, the blank D, another
  // separator and the W of E.
  EXPECT_EQ(image.substr(37, 9), "99999   W");
}

TEST(PersonRow, DrawsIntoTheEntrysGridRowAndKeepsAttributes) {
  ScriptedTerminal terminal;
  Console con(terminal);
  GridPage grid;
  create_grid_page(con, grid);
  const PersonRecord p = typed_person(kSchedule1920, {{'A', "JONES"}, {'Z', "12"}});
  // Entries count from 0 and grid rows from 1, so entry 23 lands in row 24.
  draw_person_row(grid, kSchedule1920, 23, p);

  EXPECT_EQ(grid.column, 1);
  EXPECT_EQ(grid.row, 24);
  const auto cell = [&](int column, int row) {
    return grid.page.cells[static_cast<std::size_t>((row - 1) * GridPage::kWidth + column - 1)];
  };
  std::string row24;
  for (int c = 1; c <= 160; ++c) row24 += static_cast<char>(cell(c, 24).ch);
  // The 1920 image is 158 characters, so two blanks fill the 160 read here.
  EXPECT_EQ(row24, row_image(kSchedule1920, p, ' ') + "  ");
  EXPECT_EQ(cell(1, 24).attr, con.colours().highlight);
  // The rows above and below must stay blank, which catches a row number off by one.
  for (const int row : {23, 25}) EXPECT_EQ(cell(1, row).ch, ' ');
}

}  // namespace
