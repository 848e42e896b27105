/*
 * Copies cells between a page and a rectangle of the screen. One template pairs the cells, and the
 * function handed to it decides the direction. Showing records the view position in the page, and
 * grabbing reads that position back, so a grab returns the cells to where the last show took them
 * from. Scrolling goes through show_page too, which keeps the record in step.
 */
#include "console/page_view.h"

#include "console/limit_bell.h"

namespace {
// Pairs each screen cell of the view rectangle with the page cell that the
// page, seen from (column, row), puts there; cells off the page are skipped.
template <typename ScreenT, typename Page, typename Copy>
void pair_view_cells(ScreenT& screen, const Rect& view, Page& page, int column, int row,
                     Copy copy) {
  for (int y = view.top; y <= view.bottom; ++y) {
    for (int x = view.left; x <= view.right; ++x) {
      // With the view's left edge at 5 and column 11, screen column 8 pairs with page column 14.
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
  // The page cell still comes first, but here it is the one written.
  pair_view_cells(con.screen(), view, page, page.view_column, page.view_row,
                  [](Cell& to, const Cell& from) { to = from; });
}

void scroll_page_right(Console& con, const Rect& view, TextPage& page, int n) {
  // The right side is the last start that keeps the view full: a page 100 wide in a view of 80 may
  // start at 21, so from 11 a step of 10 moves and 11 rings.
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
