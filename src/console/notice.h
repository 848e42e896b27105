#pragma once

#include <string_view>

#include "console/console.h"

// A boxed notice over the middle of the screen: `text`, then "Hit any key
// to continue"; the cells under the box are back after the key.
void show_notice(Console& con, std::string_view text);

// The same in a box wide enough for one line of up to 63 characters, such
// as what could not be saved and why.
void show_wide_notice(Console& con, std::string_view text);
