#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "page/cell.h"
#include "page/rect.h"

// The browser's view of a page, between its header and its key help. The
// program keeps one view rectangle and passes it to every show, grab and
// scroll; the entry forms narrow it to their rows.
inline constexpr Rect kPageView{2, 8, 79, 19};

// A page of width x height cells composed off screen, row after row, and
// shown in part through the view rectangle. The page owns its cells: it can
// be moved, not copied, so that no two pages ever share them. A page of all
// zeros (the default) has no cells, and every scroll of it stops at a limit.
struct TextPage {
  TextPage() = default;
  // Cells of spaces in `attribute`, cursor and view at 1. When no memory
  // can be had the page has its size but no cells.
  TextPage(int width, int height, int attribute);
  TextPage(TextPage&&) = default;
  TextPage& operator=(TextPage&&) = default;
  TextPage(const TextPage&) = delete;
  TextPage& operator=(const TextPage&) = delete;

  int width = 0;
  int height = 0;
  // Where the next formatted write starts (page column and row, from 1).
  int cursor_column = 0;
  int cursor_row = 0;
  // The page column and row shown at the view rectangle's top left corner.
  int view_column = 0;
  int view_row = 0;
  std::vector<Cell> cells;

  bool allocated() const { return !cells.empty(); }
};

// Whether page column `column` and row `row` name one of the page's cells.
bool on_page(const TextPage& page, int column, int row);
// The cell at page column `column` and row `row`, which is on the page.
template <typename Page>
auto& page_cell(Page& page, int column, int row) {
  return page.cells[static_cast<std::size_t>((row - 1) * page.width + (column - 1))];
}

// Spaces in every cell; the attributes stay.
void clear_page(TextPage& page);
void set_page_cursor(TextPage& page, int column, int row);

// Formats the text into the cells of the cursor row from the cursor column
// on, cut at the row's end. Attributes and the cursor stay as they are.
void page_printf(TextPage& page, const char* format, ...) __attribute__((format(printf, 2, 3)));
void page_vprintf(TextPage& page, const char* format, va_list args);
// The same for text that needs no formatting.
void page_write(TextPage& page, std::string_view text);

// Appends the characters of every row (no attributes, no trimming), each
// row ending in a report line end.
void append_page_text(const TextPage& page, std::string& out);
