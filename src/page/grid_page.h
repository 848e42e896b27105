#pragma once

#include "console/console.h"
#include "console/text_page.h"

// The one large page on which the population schedules compose a row per
// entry. Its cells exist while a database is open; its single position
// serves both as the cursor of formatted writes and as the view position,
// and keeps its value from one database to the next.
struct GridPage {
  static constexpr int kWidth = 260;
  static constexpr int kHeight = 50;

  TextPage page;
  int column = 1;
  int row = 1;
};

// Cells of spaces in the highlight colour. Without memory for them the
// program ends (exit code 1) after saying so.
void create_grid_page(Console& con, GridPage& grid);
// Spaces in every cell; the attributes stay.
void clear_grid_page(GridPage& grid);

void set_grid_position(GridPage& grid, int column, int row);
// Moves the position to `column` and shows the grid there.
void set_grid_column(Console& con, const Rect& view, GridPage& grid, int column);
// Formats the text into the position's row from its column on, cut at the
// last column; attributes and the position stay.
void grid_printf(GridPage& grid, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Like show_page, but the position does not change.
void show_grid(Console& con, const Rect& view, GridPage& grid, int column, int row);
// The reverse of show_grid at the position.
void grab_grid_from_screen(const Console& con, const Rect& view, GridPage& grid);

// Move the position's row by n, keeping it from 1 to 24 whatever the view's
// height, and show the grid; at a limit the bell rings and keys typed ahead
// are dropped.
void scroll_grid_up(Console& con, const Rect& view, GridPage& grid, int n);
void scroll_grid_down(Console& con, const Rect& view, GridPage& grid, int n);

// The grid's page with its cursor and view at 1, for the browser's arrow
// keys.
TextPage& grid_page_view(GridPage& grid);
