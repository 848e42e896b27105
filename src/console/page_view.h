#pragma once

#include "console/console.h"
#include "page/rect.h"
#include "page/text_page.h"

// Puts the page, from page column `column` and row `row` on, into the view
// rectangle, and makes that the page's view position. Callers keep the view
// inside the page.
void show_page(Console& con, const Rect& view, TextPage& page, int column, int row);
void set_page_view_row(Console& con, const Rect& view, TextPage& page, int row);
// The reverse of show_page at the page's view position: after editing on the
// screen, the page holds what the screen shows.
void grab_page_from_screen(const Console& con, const Rect& view, TextPage& page);

// Move the view by n cells and show the page, as long as the view stays
// inside the page; otherwise nothing moves, the bell rings and keys typed
// ahead are dropped.
void scroll_page_right(Console& con, const Rect& view, TextPage& page, int n);
void scroll_page_left(Console& con, const Rect& view, TextPage& page, int n);
void scroll_page_up(Console& con, const Rect& view, TextPage& page, int n);
void scroll_page_down(Console& con, const Rect& view, TextPage& page, int n);
