/*
 * Keeps one position for the large grid and copies it into the page's cursor and view whenever the
 * page is handed out.
 */
#include "page/grid_page.h"

#include <cstdarg>

void clear_grid_page(GridPage& grid) {
  clear_page(grid.page);
}

void set_grid_position(GridPage& grid, int column, int row) {
  grid.column = column;
  grid.row = row;
}

void grid_printf(GridPage& grid, const char* format, ...) {
  // Sets the cursor anew before each write, so a cursor moved on the page meanwhile has no effect
  // here.
  TextPage& page = grid_page_at(grid, grid.column, grid.row);
  va_list args;
  va_start(args, format);
  page_vprintf(page, format, args);
  va_end(args);
}

TextPage& grid_page_at(GridPage& grid, int column, int row) {
  TextPage& page = grid.page;
  set_page_cursor(page, column, row);
  page.view_column = column;
  page.view_row = row;
  return page;
}

TextPage& grid_page_view(GridPage& grid) {
  return grid_page_at(grid, 1, 1);
}
