#pragma once

#include "console/console.h"

// A double-line frame in the current attribute; the inside is not cleared.
// With bottom == top + 1 only the two horizontal lines are drawn.
void draw_box(Console& con, int left, int top, int right, int bottom);
