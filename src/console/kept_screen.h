#pragma once

#include <vector>

#include "console/console.h"

// Keeps the whole screen for the length of a command and puts it back when
// the command ends, whichever way it ends.
class KeptScreen {
 public:
  explicit KeptScreen(Console& con) : con_(con), cells_(con.screen().copy_rect(kWhole)) {}
  ~KeptScreen() { con_.screen().put_rect(kWhole, cells_); }
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;

 private:
  static constexpr Rect kWhole{1, 1, Screen::kColumns, Screen::kRows};
  Console& con_;
  std::vector<Cell> cells_;
};
