#include "console/grid_page.h"

#include "console/limit_bell.h"
#include "console/program_exit.h"

namespace {
// The last row the position may reach.
constexpr int kLastRow = 24;

// The grid's page with its cursor and view at `column`, `row`: the grid's
// one position stands for both.
TextPage& page_at(GridPage& grid, int column, int row) {
  TextPage& page = grid.page;
  set_page_cursor(page, column, row);
  page.view_column = column;
  page.view_row = row;
  return page;
}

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
    throw ProgramExit(kExitFatal);
  }
}

void clear_grid_page(GridPage& grid) {
  clear_page(grid.page);
}

void set_grid_position(GridPage& grid, int column, int row) {
  grid.column = column;
  grid.row = row;
}

void set_grid_column(Console& con, const Rect& view, GridPage& grid, int column) {
  grid.column = column;
  show_grid(con, view, grid, grid.column, grid.row);
}

void grid_printf(GridPage& grid, const char* format, ...) {
  TextPage& page = page_at(grid, grid.column, grid.row);
  va_list args;
  va_start(args, format);
  page_vprintf(page, format, args);
  va_end(args);
}

void show_grid(Console& con, const Rect& view, GridPage& grid, int column, int row) {
  TextPage& page = page_at(grid, column, row);
  show_page(con, view, page, column, row);
}

void grab_grid_from_screen(const Console& con, const Rect& view, GridPage& grid) {
  TextPage& page = page_at(grid, grid.column, grid.row);
  grab_page_from_screen(con, view, page);
}

void scroll_grid_up(Console& con, const Rect& view, GridPage& grid, int n) {
  move_row(con, view, grid, n < grid.row, -n);
}

void scroll_grid_down(Console& con, const Rect& view, GridPage& grid, int n) {
  move_row(con, view, grid, grid.row + n <= kLastRow, n);
}

TextPage& grid_page_view(GridPage& grid) {
  return page_at(grid, 1, 1);
}
