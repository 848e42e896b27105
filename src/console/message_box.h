#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/help_list.h"
#include "page/rect.h"

// A framed box in the current attribute, its inside cleared in
// `inside_attribute` and the lines written from its top left (wrapping
// inside the box). The window is left on the box's inside.
void draw_message_box(Console& con, Rect area, int inside_attribute,
                      const std::vector<std::string_view>& lines);

// A transient message box: the cells under it are kept, the box drawn as
// draw_message_box does, one key read; then the cells are put back and the
// full-screen window is in force. Answers the key; F1 is a key like any
// other here, whatever the screen below explains.
int show_message_box(Console& con, Rect area, int inside_attribute,
                     const std::vector<std::string_view>& lines);

// A transient message box that asks: it waits for one of `answers`, ringing
// the bell at any other key, with `help` for F1; no answers take any key.
// Answers the key.
int ask_message_box(Console& con, Rect area, int inside_attribute,
                    const std::vector<std::string_view>& lines, std::span<const int> answers,
                    HelpList help);
