#include "console/message_box.h"

#include "console/box.h"

int show_message_box(Console& con, int left, int top, int right, int bottom, int inside_attribute,
                     const std::vector<std::string_view>& lines) {
  Screen& screen = con.screen();
  const Screen::Rect area{left, top, right, bottom};
  const auto kept = screen.copy_rect(area);
  draw_box(con, left, top, right, bottom);
  screen.set_window(left + 1, top + 1, right - 1, bottom - 1);
  screen.set_attribute(inside_attribute);
  screen.clear_window();
  for (std::string_view line : lines) con.write(line);
  const int key = con.read_key();
  con.set_normal();
  screen.set_full_window();
  screen.put_rect(area, kept);
  return key;
}
