#pragma once

#include <vector>

#include "console/console.h"

// Keeps the screen, or a part of it, for the length of a command and puts
// it back when the command ends, whichever way it ends.
class KeptScreen {
 public:
  static constexpr Rect kWhole{1, 1, Screen::kColumns, Screen::kRows};

  explicit KeptScreen(Console& con, Rect area = kWhole)
      : con_(con), area_(area), cells_(con.screen().copy_rect(area)) {}
  ~KeptScreen() { con_.screen().put_rect(area_, cells_); }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

 private:
  Console& con_;
  Rect area_;
  std::vector<Cell> cells_;
};

// Keeps the whole screen as a screen shown over it finds it: its cells,
// window, cursor and attribute, put back when the screen over it ends.
class KeptScreenState {
 public:
  explicit KeptScreenState(Console& con)
      : con_(con),
        cells_(con),
        window_(con.screen().window()),
        column_(con.screen().cursor_column()),
        row_(con.screen().cursor_row()),
        attribute_(con.screen().attribute()) {}
  ~KeptScreenState() {
    Screen& screen = con_.screen();
    screen.set_window(window_);
    screen.goto_xy(column_ - window_.left + 1, row_ - window_.top + 1);
    screen.set_attribute(attribute_);
  }
  KeptScreenState(const KeptScreenState&) = delete;
  KeptScreenState& operator=(const KeptScreenState&) = delete;

 private:
  Console& con_;
  KeptScreen cells_;
  Rect window_;
  int column_, row_, attribute_;
};
