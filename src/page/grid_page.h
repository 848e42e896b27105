#pragma once

#include "page/text_page.h"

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

// Spaces in every cell; the attributes stay.
void clear_grid_page(GridPage& grid);

void set_grid_position(GridPage& grid, int column, int row);
// Formats the text into the position's row from its column on, cut at the
// last column; attributes and the position stay.
void grid_printf(GridPage& grid, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The grid's page with its cursor and view at `column`, `row`: the grid's
// one position stands for both.
TextPage& grid_page_at(GridPage& grid, int column, int row);
// The grid's page with its cursor and view at 1, for the browser's arrow
// keys.
TextPage& grid_page_view(GridPage& grid);
