#include "console/help_box.h"

#include <algorithm>
#include <string>

#include "console/box.h"

namespace {
constexpr std::string_view kClosing = "Any key returns to the screen";
constexpr std::string_view kTitle = " Keys ";
constexpr std::size_t kGap = 2;

std::size_t widest_keys(HelpList help) {
  std::size_t widest = 0;
  for (const HelpLine& line : help) widest = std::max(widest, line.keys.size());
  return widest;
}

std::size_t widest_line(HelpList help, std::size_t keys_width) {
  std::size_t widest = kClosing.size();
  for (const HelpLine& line : help) {
    widest = std::max(widest, keys_width + kGap + line.meaning.size());
  }
  return widest;
}

// The lines that fit on the screen with the frame and the closing line.
HelpList fitting(HelpList help) {
  return help.first(std::min(help.size(), static_cast<std::size_t>(Screen::kRows - 4)));
}

// The frame around the lines, a space either side and an empty line
// before the closing one; centred, and never larger than the screen.
Rect help_area(HelpList help, std::size_t keys_width) {
  const int width = std::min(static_cast<int>(widest_line(help, keys_width)) + 4, Screen::kColumns);
  const int height = static_cast<int>(help.size()) + 4;
  const int left = (Screen::kColumns - width) / 2 + 1;
  const int top = (Screen::kRows - height) / 2 + 1;
  return {left, top, left + width - 1, top + height - 1};
}

void draw_help(Console& con, HelpList help, Rect area, std::size_t keys_width) {
  Screen& screen = con.screen();
  con.set_box();
  screen.set_window(area);
  screen.clear_window();
  screen.set_full_window();
  draw_box(con, area);
  con.write_at(area.left + (area.width() - static_cast<int>(kTitle.size())) / 2, area.top, kTitle);
  const int text_width = area.width() - 4;
  int row = area.top + 1;
  for (const HelpLine& line : help) {
    std::string text(line.keys);
    text.resize(keys_width + kGap, ' ');
    text += line.meaning;
    text.resize(static_cast<std::size_t>(text_width), ' ');
    con.write_at(area.left + 2, row++, text);
  }
  con.write_at(area.left + 2, area.bottom - 1, kClosing);
}
}  // namespace

void show_help_box(Console& con, HelpList all) {
  const HelpList help = fitting(all);
  Screen& screen = con.screen();
  const std::size_t keys_width = widest_keys(help);
  const Rect area = help_area(help, keys_width);
  const std::vector<Cell> kept = screen.copy_rect(area);
  const Rect window = screen.window();
  const int attribute = screen.attribute();
  const int column = screen.cursor_column();
  const int row = screen.cursor_row();

  draw_help(con, help, area, keys_width);
  // F1 and the screen's key action close the box as any key does.
  con.read_plain_key();
  screen.put_rect(area, kept);
  screen.set_window(window);
  screen.goto_xy(column - window.left + 1, row - window.top + 1);
  screen.set_attribute(attribute);
}
