#pragma once

#include "console/console.h"
#include "page/rect.h"

// A double-line frame in the current attribute; the inside is not cleared.
// With a height of 2 only the two horizontal lines are drawn.
void draw_box(Console& con, Rect box);
