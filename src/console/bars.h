#pragma once

#include <string_view>

#include "console/console.h"

// Row-wide strips drawn over columns 2 to 79 of a framed screen.

// The bar text on light grey, its capitals and digits in the hot colour.
void draw_command_bar(Console& con, int row, std::string_view text);
// Shaded line: 78 x character 177 from column 2, then 179 in column 80, in
// the current attribute.
void draw_shade_line(Console& con, int row);
// The label in capitals, centred in the 78 columns on light grey.
void draw_label_bar(Console& con, int row, std::string_view label);
// Row 25 cleared and the text written in the highlight colour.
void show_status_line(Console& con, std::string_view text);
