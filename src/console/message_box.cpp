/*
 * Draws a framed box of text and, when a key is wanted, reads keys until one is accepted and then
 * restores the cells underneath. show_message_box is the asking form with no answers and no help,
 * so its first key ends it.
 */
#include "console/message_box.h"

#include <algorithm>

#include "console/box.h"
#include "console/help_box.h"

void draw_message_box(Console& con, Rect area, int inside_attribute,
                      const std::vector<std::string_view>& lines) {
  Screen& screen = con.screen();
  draw_box(con, area);
  // The window shrinks only once the frame is drawn; clearing and wrapping then stay within it.
  screen.set_window(area.inside());
  screen.set_attribute(inside_attribute);
  screen.clear_window();
  for (std::string_view line : lines) con.write(line);
}

namespace {
int read_answer(Console& con, std::span<const int> answers) {
  for (;;) {
    const int key = con.read_key();
    if (answers.empty() || std::ranges::find(answers, key) != answers.end()) return key;
    con.ring_bell();
  }
}
}  // namespace

int ask_message_box(Console& con, Rect area, int inside_attribute,
                    const std::vector<std::string_view>& lines, std::span<const int> answers,
                    HelpList help) {
  Screen& screen = con.screen();
  // Has to come before the drawing. Only the cells are restored from it; the caller's window and
  // attribute are replaced by the full window and the normal colour.
  const auto kept = screen.copy_rect(area);
  const ScreenHelp box_help(con, help);
  draw_message_box(con, area, inside_attribute, lines);
  const int key = read_answer(con, answers);
  con.set_normal();
  screen.set_full_window();
  screen.put_rect(area, kept);
  return key;
}

int show_message_box(Console& con, Rect area, int inside_attribute,
                     const std::vector<std::string_view>& lines) {
  return ask_message_box(con, area, inside_attribute, lines, {}, {});
}
