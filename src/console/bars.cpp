#include "console/bars.h"

#include <string>

#include "console/screen.h"
#include "text/box_characters.h"
#include "text/cp437_letters.h"
#include "text/format_text.h"

namespace {
// The medium shade of code page 437, of which shade lines are drawn.
constexpr char kMediumShade = '\xB1';

// Clears columns 2 to 79 of the row in the box colour through a window, so
// that the whole strip turns light grey.
void clear_strip(Console& con, int row) {
  con.set_box();
  con.screen().set_window({2, row, 79, row});
  con.screen().clear_window();
}

void end_strip(Console& con) {
  con.set_normal();
  con.screen().set_full_window();
}

bool is_hot(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

void draw_command_bar(Console& con, int row, std::string_view text) {
  clear_strip(con, row);
  con.write_at(1, 1, text);
  con.set_hot();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_hot(text[i])) con.write_at(static_cast<int>(i) + 1, 1, text.substr(i, 1));
  }
  end_strip(con);
}

void draw_shade_line(Console& con, int row) {
  con.write_at(2, row, std::string(78, kMediumShade) + box_char::kSingleVertical);
}

void draw_label_bar(Console& con, int row, std::string_view label) {
  std::string upper(label);
  for (char& c : upper) c = cp437_upper(c);
  clear_strip(con, row);
  const int length = static_cast<int>(upper.size());
  con.write(format_text("%*s", length + (78 - length) / 2, upper.c_str()));
  end_strip(con);
}

void show_status_line(Console& con, std::string_view text) {
  con.goto_xy(1, 25);
  con.screen().clear_to_end_of_line();
  con.set_highlight();
  con.write(text);
  con.set_normal();
}
