/*
 * Exercises the in-memory screen of 80 columns by 25 rows: writing, wrapping, scrolling, clearing,
 * shifting lines and copying rectangles. Cells are read back in screen coordinates counted from 1,
 * even while a smaller window is set, so a test can look both inside the window and just outside
 * it.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include "support/scripted_terminal.h"

namespace {

TEST(Screen, FullLineMovesCursorToNextRow) {
  Screen s;
  s.write(std::string(80, 'x'));
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_EQ(s.cursor_row(), 2);
}

TEST(Screen, WritingLastCellScrollsTheWindow) {
  Screen s;
  s.goto_xy(1, 1);
  s.write("top");
  s.goto_xy(80, 25);
  s.write("z");
  // Filling the last cell moves the cursor past row 25, so everything goes up one row: "top" is
  // lost and the z ends on row 24.
  EXPECT_EQ(row_text(s, 1, 1, 3), "   ");
  EXPECT_EQ(row_text(s, 24, 80, 80), "z");
  EXPECT_EQ(s.cursor_row(), 25);
}

TEST(Screen, ControlCharactersInsideWindow) {
  Screen s;
  s.set_window({10, 5, 20, 8});
  // The carriage return goes to the window's left edge, column 10, so c replaces a.
  s.write("ab\rc");
  EXPECT_EQ(row_text(s, 5, 10, 11), "cb");
  s.write("\nd");
  // Console output: a line feed keeps the column.
  EXPECT_EQ(row_text(s, 6, 11, 11), "d");
  // Unlike write, write_plain also returns to the left edge on a line feed: e lands in column 10,
  // not 12.
  s.write_plain("\ne");
  EXPECT_EQ(row_text(s, 7, 10, 10), "e");
  // The first backspace goes back onto e and the second stops at the window's edge, so f replaces
  // e.
  s.write("\b\bf\a\a");
  EXPECT_EQ(row_text(s, 7, 10, 10), "f");
  EXPECT_EQ(s.take_bells(), 2);
  // Taking the bells also sets the count back to zero.
  EXPECT_EQ(s.take_bells(), 0);
}

// Record text: the control bytes are glyphs like any other byte, and the
// text still wraps at the window's edge.
TEST(Screen, GlyphWritingDrawsControlBytesAsTheirGlyphs) {
  Screen s;
  s.set_window({10, 5, 14, 8});
  // The first five bytes fill columns 10 to 14, so b and \x7F wrap to row 6.
  s.write_glyphs("a\n\r\b\ab\x7F");
  EXPECT_EQ(row_text(s, 5, 10, 14), "a◙♪◘•");
  EXPECT_EQ(row_text(s, 6, 10, 11), "b⌂");
  EXPECT_EQ(s.take_bells(), 0);
}

TEST(Screen, TextWrapsAndScrollsInsideWindowOnly) {
  Screen s;
  s.goto_xy(1, 1);
  s.write("outside");
  s.set_window({3, 3, 6, 4});
  // abcd and efgh fill both rows, so abcd scrolls out to make room for ij. where_x and where_y
  // count from the window's corner: screen column 5, row 4 is 3, 2.
  s.write("abcdefghij");
  EXPECT_EQ(row_text(s, 3, 3, 6), "efgh");
  EXPECT_EQ(row_text(s, 4, 3, 6), "ij  ");
  EXPECT_EQ(row_text(s, 1, 1, 7), "outside");
  EXPECT_EQ(s.where_x(), 3);
  EXPECT_EQ(s.where_y(), 2);
}

TEST(Screen, ClearAndClearToEndOfLineUseCurrentAttribute) {
  Screen s;
  s.set_attribute(31);
  s.set_window({2, 2, 5, 3});
  s.clear_window();
  EXPECT_EQ(s.cell(2, 2).attr, 31);
  EXPECT_EQ(s.cell(5, 3).attr, 31);
  EXPECT_EQ(s.cell(6, 3).attr, 7);
  s.set_full_window();
  s.goto_xy(78, 10);
  s.set_attribute(112);
  s.clear_to_end_of_line();
  // Clearing starts at the cursor's own column, 78, so column 77 keeps its attribute.
  EXPECT_EQ(s.cell(77, 10).attr, 7);
  EXPECT_EQ(s.cell(78, 10).attr, 112);
  EXPECT_EQ(s.cell(80, 10).attr, 112);
}

TEST(Screen, InsertAndDeleteLineShiftWithinWindow) {
  Screen s;
  for (int row = 1; row <= 4; ++row) {
    s.goto_xy(1, row);
    s.write(std::string(1, static_cast<char>('0' + row)));
  }
  s.set_window({1, 1, 10, 3});
  s.goto_xy(1, 1);
  // This pushes "3" out of the window for good, so the delete below brings in a blank row 3
  // instead.
  s.insert_line();
  EXPECT_EQ(row_text(s, 1, 1, 1), " ");
  EXPECT_EQ(row_text(s, 2, 1, 1), "1");
  EXPECT_EQ(row_text(s, 3, 1, 1), "2");
  EXPECT_EQ(row_text(s, 4, 1, 1), "4");  // below the window: untouched
  s.delete_line();
  EXPECT_EQ(row_text(s, 1, 1, 1), "1");
  EXPECT_EQ(row_text(s, 2, 1, 1), "2");
  EXPECT_EQ(row_text(s, 3, 1, 1), " ");
}

TEST(Screen, RectangleCopyRoundTrip) {
  Screen s;
  s.goto_xy(5, 5);
  s.set_attribute(30);
  s.write("keep");
  const Rect r{5, 5, 8, 6};
  const auto kept = s.copy_rect(r);
  s.set_window({1, 1, 80, 25});
  s.clear_window();
  s.put_rect(r, kept);
  EXPECT_EQ(row_text(s, 5, 5, 8), "keep");
  EXPECT_EQ(s.cell(5, 5).attr, 30);
}

TEST(Screen, GlyphsOfCodePage437) {
  Screen s;
  s.write("\xC9\xCD\xBB\xB1\x01");
  EXPECT_EQ(row_text(s, 1, 1, 5), "╔═╗▒☺");
}

}  // namespace
