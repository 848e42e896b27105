#pragma once

#include <optional>
#include <span>
#include <string>

#include "console/console.h"
#include "page/rect.h"

// Lists of short texts in the screen rectangle `rect`, one
// item a row, each cut to its width less one. The arrow keys move a bar
// in the box colour and scroll the list a row at a time; at either end the
// bell rings and keys typed ahead are dropped. Both leave the full-screen
// window in force.

// Answers the index of the item chosen with ENTER, or none for ESC. The bar
// starts on item `start`.
std::optional<int> pick_one(Console& con, Rect rect, std::span<const std::string> items, int start);

// Space marks and unmarks the item under the bar (an asterisk before it, its
// mark 1 or 0; `marks` holds one per item, all 0 on entry). Answers the index
// under the bar at ENTER, or none for ESC; the marks stand in either case.
// Items past the 256th are not offered; each shows at most 9 characters.
std::optional<int> pick_many(Console& con, Rect rect, std::span<const std::string> items,
                             std::span<int> marks);
