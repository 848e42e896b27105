#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "page/cell.h"
#include "page/rect.h"

// The program's own copy of the 80 x 25 text screen: the one truth of what is
// shown. It never touches a terminal; a Terminal presents it.
//
// Coordinates are 1-based. The window confines clearing, cursor positioning
// and writing; goto_xy and where_x/where_y count from the window's top left.
class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Screen();

  // Window and cursor.
  void set_window(Rect window);
  void set_full_window() { set_window({1, 1, kColumns, kRows}); }
  Rect window() const { return window_; }
  void goto_xy(int column, int row);
  int where_x() const { return cursor_column_ - window_.left + 1; }
  int where_y() const { return cursor_row_ - window_.top + 1; }
  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }

  void set_attribute(int attr) { attribute_ = static_cast<std::uint8_t>(attr); }
  int attribute() const { return attribute_; }

  // Console output: '\r' goes to column 1 of the window, '\n' down one row,
  // '\a' counts a bell, '\b' steps back; other bytes are drawn as glyphs.
  // Text wraps at the window's right edge and scrolls the window at its
  // bottom.
  void write(std::string_view text);
  // Plain output, as a program's standard output reaches the console: like
  // write, but '\n' also returns to column 1.
  void write_plain(std::string_view text);
  // Every byte drawn as its glyph, control bytes too: the way text read
  // from a record is shown, so that what a damaged record holds can never
  // move the cursor, ring or scroll. Wraps and scrolls as write does.
  void write_glyphs(std::string_view text);

  void clear_window();
  void clear_to_end_of_line();
  void insert_line();
  void delete_line();

  // Rectangle copies in absolute screen coordinates, row after row.
  std::vector<Cell> copy_rect(Rect r) const;
  void put_rect(Rect r, const std::vector<Cell>& cells);

  const Cell& cell(int column, int row) const { return cells_[index(column, row)]; }
  Cell& cell(int column, int row) { return cells_[index(column, row)]; }

  // Bells written since the last call.
  int take_bells();

 private:
  static int index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
  void put_char(std::uint8_t ch);
  void line_feed();
  void scroll_window_up();
  void blank_row(int row);
  void write_text(std::string_view text, bool plain);

  std::array<Cell, kColumns * kRows> cells_;
  Rect window_{1, 1, kColumns, kRows};
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  std::uint8_t attribute_ = 7;
  int bells_ = 0;
};
