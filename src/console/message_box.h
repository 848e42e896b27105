#pragma once

#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/rect.h"

// A transient framed box: the cells under it are kept, the inside cleared in
// `inside_attribute`, the lines written from its top left (wrapping inside
// the box), one key read; then the cells are put back. Answers the key.
int show_message_box(Console& con, Rect area, int inside_attribute,
                     const std::vector<std::string_view>& lines);
