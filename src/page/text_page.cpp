#include "console/text_page.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "console/limit_bell.h"
#include "text/report_line.h"

namespace {
bool on_page(const TextPage& page, int column, int row) {
  return page.allocated() && column >= 1 && column <= page.width && row >= 1 && row <= page.height;
}

template <typename Page>
auto& page_cell(Page& page, int column, int row) {
  return page.cells[static_cast<std::size_t>((row - 1) * page.width + (column - 1))];
}

// Pairs each screen cell of the view rectangle with the page cell that the
// page, seen from (column, row), puts there; cells off the page are skipped.
template <typename ScreenT, typename Page, typename Copy>
void pair_view_cells(ScreenT& screen, const Rect& view, Page& page, int column, int row,
                     Copy copy) {
  for (int y = view.top; y <= view.bottom; ++y) {
    for (int x = view.left; x <= view.right; ++x) {
      const int page_column = column + x - view.left;
      const int page_row = row + y - view.top;
      if (on_page(page, page_column, page_row)) {
        copy(page_cell(page, page_column, page_row), screen.cell(x, y));
      }
    }
  }
}

void move_view(Console& con, const Rect& view, TextPage& page, bool inside, int columns, int rows) {
  if (!inside) {
    ring_limit_bell(con);
    return;
  }
  show_page(con, view, page, page.view_column + columns, page.view_row + rows);
}
}  // namespace

TextPage::TextPage(int width, int height, int attribute)
    : width(width), height(height), cursor_column(1), cursor_row(1), view_column(1), view_row(1) {
  try {
    cells.assign(static_cast<std::size_t>(width * height),
                 Cell{' ', static_cast<std::uint8_t>(attribute)});
  } catch (const std::bad_alloc&) {
    cells.clear();
  }
}

void clear_page(TextPage& page) {
  for (Cell& cell : page.cells) cell.ch = ' ';
}

void set_page_cursor(TextPage& page, int column, int row) {
  page.cursor_column = column;
  page.cursor_row = row;
}

void page_printf(TextPage& page, const char* format, ...) {
  va_list args;
  va_start(args, format);
  page_vprintf(page, format, args);
  va_end(args);
}

void page_vprintf(TextPage& page, const char* format, va_list args) {
  page_write(page, vformat_text(format, args));
}

void page_write(TextPage& page, std::string_view text) {
  if (!on_page(page, page.cursor_column, page.cursor_row)) return;
  const auto room = static_cast<std::size_t>(page.width - page.cursor_column + 1);
  Cell* cell = &page_cell(page, page.cursor_column, page.cursor_row);
  for (const char c : text.substr(0, room)) (cell++)->ch = static_cast<std::uint8_t>(c);
}

void show_page(Console& con, const Rect& view, TextPage& page, int column, int row) {
  pair_view_cells(con.screen(), view, page, column, row,
                  [](const Cell& from, Cell& to) { to = from; });
  page.view_column = column;
  page.view_row = row;
}

void set_page_view_row(Console& con, const Rect& view, TextPage& page, int row) {
  show_page(con, view, page, page.view_column, row);
}

void grab_page_from_screen(const Console& con, const Rect& view, TextPage& page) {
  pair_view_cells(con.screen(), view, page, page.view_column, page.view_row,
                  [](Cell& to, const Cell& from) { to = from; });
}

void scroll_page_right(Console& con, const Rect& view, TextPage& page, int n) {
  move_view(con, view, page, page.view_column + n <= page.width - view.width() + 1, n, 0);
}

void scroll_page_left(Console& con, const Rect& view, TextPage& page, int n) {
  move_view(con, view, page, n < page.view_column, -n, 0);
}

void scroll_page_up(Console& con, const Rect& view, TextPage& page, int n) {
  move_view(con, view, page, n < page.view_row, 0, -n);
}

void scroll_page_down(Console& con, const Rect& view, TextPage& page, int n) {
  move_view(con, view, page, page.view_row + n <= page.height - view.height() + 1, 0, n);
}

void append_page_text(const TextPage& page, std::string& out) {
  if (!page.allocated()) return;
  const auto width = static_cast<std::size_t>(page.width);
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(page.height) * (width + kReportLineEnd.size()));
  char* to = out.data() + at;
  const Cell* from = page.cells.data();
  for (int row = 1; row <= page.height; ++row) {
    for (std::size_t column = 0; column < width; ++column) *to++ = static_cast<char>((from++)->ch);
    to = std::copy(kReportLineEnd.begin(), kReportLineEnd.end(), to);
  }
}
