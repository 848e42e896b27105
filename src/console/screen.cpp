/*
 * Keeps the grid of cells as one row-after-row array, with a window, a cursor and an attribute
 * that the writing and clearing calls share. The write calls all end in put_char, which draws,
 * wraps and leaves the next row to line_feed; that scrolls once the cursor is on the window's
 * bottom row. The cursor is held in absolute coordinates and stays inside the window, so put_char
 * indexes without a check.
 */
#include "console/screen.h"

#include <utility>

Screen::Screen() {
  cells_.fill(Cell{' ', 7});
}

void Screen::set_window(Rect window) {
  // As on the PC console, a window that does not fit the screen is ignored.
  if (window.left < 1 || window.top < 1 || window.right > kColumns || window.bottom > kRows ||
      window.left > window.right || window.top > window.bottom) {
    // The old window and the cursor both stay as they were.
    return;
  }
  window_ = window;
  cursor_column_ = window.left;
  cursor_row_ = window.top;
}

void Screen::goto_xy(int column, int row) {
  const int x = window_.left + column - 1;
  const int y = window_.top + row - 1;
  // With a window from column 10 to 20, column 1 is screen column 10 and column 12 would be 21, so
  // the cursor does not move.
  if (x < window_.left || x > window_.right || y < window_.top || y > window_.bottom) return;
  cursor_column_ = x;
  cursor_row_ = y;
}

void Screen::write(std::string_view text) {
  write_text(text, false);
}

void Screen::write_plain(std::string_view text) {
  write_text(text, true);
}

void Screen::write_glyphs(std::string_view text) {
  for (const char c : text) put_char(static_cast<std::uint8_t>(c));
}

void Screen::write_text(std::string_view text, bool plain) {
  for (char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    switch (ch) {
      case '\a':
        ++bells_;
        break;
      case '\b':
        if (cursor_column_ > window_.left) --cursor_column_;
        break;
      case '\r':
        cursor_column_ = window_.left;
        break;
      case '\n':
        if (plain) cursor_column_ = window_.left;
        line_feed();
        break;
      default:
        put_char(ch);
    }
  }
}

void Screen::put_char(std::uint8_t ch) {
  cells_[index(cursor_column_, cursor_row_)] = Cell{ch, attribute_};
  // The wrap comes right after the last column is drawn, not before the next character, so filling
  // the bottom right cell scrolls the window at once.
  if (++cursor_column_ > window_.right) {
    cursor_column_ = window_.left;
    line_feed();
  }
}

void Screen::line_feed() {
  if (cursor_row_ < window_.bottom) {
    ++cursor_row_;
  } else {
    scroll_window_up();
  }
}

void Screen::scroll_window_up() {
  // Going down, each row is copied up before it is overwritten itself.
  for (int row = window_.top; row < window_.bottom; ++row) {
    for (int col = window_.left; col <= window_.right; ++col) {
      cells_[index(col, row)] = cells_[index(col, row + 1)];
    }
  }
  blank_row(window_.bottom);
}

void Screen::blank_row(int row) {
  for (int col = window_.left; col <= window_.right; ++col) {
    cells_[index(col, row)] = Cell{' ', attribute_};
  }
}

void Screen::clear_window() {
  for (int row = window_.top; row <= window_.bottom; ++row) blank_row(row);
  cursor_column_ = window_.left;
  cursor_row_ = window_.top;
}

void Screen::clear_to_end_of_line() {
  for (int col = cursor_column_; col <= window_.right; ++col) {
    cells_[index(col, cursor_row_)] = Cell{' ', attribute_};
  }
}

void Screen::insert_line() {
  // Going up from the bottom, since the other order would repeat the cursor's row all the way
  // down.
  for (int row = window_.bottom; row > cursor_row_; --row) {
    for (int col = window_.left; col <= window_.right; ++col) {
      cells_[index(col, row)] = cells_[index(col, row - 1)];
    }
  }
  blank_row(cursor_row_);
}

void Screen::delete_line() {
  for (int row = cursor_row_; row < window_.bottom; ++row) {
    for (int col = window_.left; col <= window_.right; ++col) {
      cells_[index(col, row)] = cells_[index(col, row + 1)];
    }
  }
  blank_row(window_.bottom);
}

std::vector<Cell> Screen::copy_rect(Rect r) const {
  std::vector<Cell> out;
  out.reserve(static_cast<std::size_t>(r.width() * r.height()));
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) out.push_back(cells_[index(col, row)]);
  }
  return out;
}

void Screen::put_rect(Rect r, const std::vector<Cell>& cells) {
  std::size_t i = 0;
  for (int row = r.top; row <= r.bottom; ++row) {
    // With too few cells the rest of the rectangle keeps what it had.
    for (int col = r.left; col <= r.right && i < cells.size(); ++col) {
      cells_[index(col, row)] = cells[i++];
    }
  }
}

int Screen::take_bells() {
  return std::exchange(bells_, 0);
}
