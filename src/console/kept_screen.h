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
