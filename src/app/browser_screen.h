#pragma once

#include "console/console.h"
#include "store/header_record.h"

// The fixed parts of the header browser's screen: frame, labels, command bar
// and status line, and the places where a header's fields are shown.

void draw_browser_screen(Console& con);
// The row of the strip of column letters over the page, and its width.
inline constexpr int kStripRow = 7;
inline constexpr int kStripWidth = 78;
void show_browser_status_line(Console& con);
void draw_browser_command_bar(Console& con);
// Writes the header's fields at their places in the highlight colour.
void write_header_fields(Console& con, const HeaderRecord& header);
