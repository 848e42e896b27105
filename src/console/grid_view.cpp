/*
 * Shows the grid through the page view and keeps the position that scrolling changes. Showing and
 * grabbing both ask grid_page_at for the page at a position and then let the page view copy the
 * cells. The scrolls check their limit before the stored row changes, so a refused move leaves
 * position and screen alone.
 */
#include "console/grid_view.h"

#include "console/limit_bell.h"
#include "console/page_view.h"
#include "console/program_exit.h"

namespace {
// The last row the position may reach.
constexpr int kLastRow = 24;

void move_row(Console& con, const Rect& view, GridPage& grid, bool inside, int rows) {
  if (!inside) {
    ring_limit_bell(con);
    return;
  }
  grid.row += rows;
  show_grid(con, view, grid, grid.column, grid.row);
}
}  // namespace

void create_grid_page(Console& con, GridPage& grid) {
  grid.page = TextPage(GridPage::kWidth, GridPage::kHeight, con.colours().highlight);
  if (!grid.page.allocated()) {
    con.write_plain("\aNot enough memory to run program\n");
    throw ProgramExit(kExitFailure);
  }
}

void set_grid_column(Console& con, const Rect& view, GridPage& grid, int column) {
  grid.column = column;
  show_grid(con, view, grid, grid.column, grid.row);
}

void show_grid(Console& con, const Rect& view, GridPage& grid, int column, int row) {
  TextPage& page = grid_page_at(grid, column, row);
  show_page(con, view, page, column, row);
}

void grab_grid_from_screen(const Console& con, const Rect& view, GridPage& grid) {
  TextPage& page = grid_page_at(grid, grid.column, grid.row);
  grab_page_from_screen(con, view, page);
}

void scroll_grid_up(Console& con, const Rect& view, GridPage& grid, int n) {
  // Rows count from 1: from row 5 a move of 4 reaches row 1, and a move of 5 rings.
  move_row(con, view, grid, n < grid.row, -n);
}

void scroll_grid_down(Console& con, const Rect& view, GridPage& grid, int n) {
  move_row(con, view, grid, grid.row + n <= kLastRow, n);
}
