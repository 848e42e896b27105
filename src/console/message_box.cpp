#include "console/message_box.h"

#include "console/box.h"

void draw_message_box(Console& con, Rect area, int inside_attribute,
                      const std::vector<std::string_view>& lines) {
  Screen& screen = con.screen();
  draw_box(con, area);
  screen.set_window(area.inside());
  screen.set_attribute(inside_attribute);
  screen.clear_window();
  for (std::string_view line : lines) con.write(line);
}

int show_message_box(Console& con, Rect area, int inside_attribute,
                     const std::vector<std::string_view>& lines) {
  Screen& screen = con.screen();
  const auto kept = screen.copy_rect(area);
  draw_message_box(con, area, inside_attribute, lines);
  const int key = con.read_key();
  con.set_normal();
  screen.set_full_window();
  screen.put_rect(area, kept);
  return key;
}
