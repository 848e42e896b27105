/*
 * Composes text in a page's cells, stored row after row, and copies them out as report lines.
 * Formatted writes all end in page_write, which starts at the cursor, stays within its row and
 * changes characters only. A page without cells takes no text and gives none.
 */
#include "page/text_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "text/format_text.h"
#include "text/report_line.h"

bool on_page(const TextPage& page, int column, int row) {
  // A page whose memory could not be had keeps its size, so the size alone does not prove that a
  // cell exists.
  return page.allocated() && column >= 1 && column <= page.width && row >= 1 && row <= page.height;
}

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
  // Must come before page_cell, which does not check its indexes.
  if (!on_page(page, page.cursor_column, page.cursor_row)) return;
  // The cursor's own column counts: at column 258 of 260 there is room for 3 characters.
  const auto room = static_cast<std::size_t>(page.width - page.cursor_column + 1);
  Cell* cell = &page_cell(page, page.cursor_column, page.cursor_row);
  for (const char c : text.substr(0, room)) (cell++)->ch = static_cast<std::uint8_t>(c);
}

void append_page_text(const TextPage& page, std::string& out) {
  if (!page.allocated()) return;
  const auto width = static_cast<std::size_t>(page.width);
  const std::size_t at = out.size();
  // Grown once to the full size, so the pointer taken next stays valid while the rows are filled
  // in.
  out.resize(at + static_cast<std::size_t>(page.height) * (width + kReportLineEnd.size()));
  char* to = out.data() + at;
  const Cell* from = page.cells.data();
  for (int row = 1; row <= page.height; ++row) {
    for (std::size_t column = 0; column < width; ++column) *to++ = static_cast<char>((from++)->ch);
    to = std::copy(kReportLineEnd.begin(), kReportLineEnd.end(), to);
  }
}
