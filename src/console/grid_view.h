#pragma once

#include "console/console.h"
#include "page/grid_page.h"
#include "page/rect.h"

// Cells of spaces in the highlight colour. Without memory for them the
// program ends (exit code 1) after saying so.
void create_grid_page(Console& con, GridPage& grid);

// Moves the position to `column` and shows the grid there.
void set_grid_column(Console& con, const Rect& view, GridPage& grid, int column);

// Like show_page, but the position does not change.
void show_grid(Console& con, const Rect& view, GridPage& grid, int column, int row);
// The reverse of show_grid at the position.
void grab_grid_from_screen(const Console& con, const Rect& view, GridPage& grid);

// Move the position's row by n, keeping it from 1 to 24 whatever the view's
// height, and show the grid; at a limit the bell rings and keys typed ahead
// are dropped.
void scroll_grid_up(Console& con, const Rect& view, GridPage& grid, int n);
void scroll_grid_down(Console& con, const Rect& view, GridPage& grid, int n);
