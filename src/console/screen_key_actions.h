#pragma once

#include <utility>
#include <vector>

#include "console/console.h"

// A screen's key actions for as long as the screen lives, in place of those
// of the screen below it, which come back when it ends: no action outlives
// what it acts on, whichever way the screen ends, and a screen over a form
// never runs the form's.
class ScreenKeyActions {
 public:
  ScreenKeyActions(Console& con, std::vector<Console::KeyAction> actions)
      : con_(con), outer_(con.key_actions()) {
    con.set_key_actions(std::move(actions));
  }
  ~ScreenKeyActions() { con_.set_key_actions(std::move(outer_)); }
  ScreenKeyActions(const ScreenKeyActions&) = delete;
  ScreenKeyActions& operator=(const ScreenKeyActions&) = delete;

 private:
  Console& con_;
  std::vector<Console::KeyAction> outer_;
};
