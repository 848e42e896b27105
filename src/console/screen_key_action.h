#pragma once

#include <functional>
#include <utility>

#include "console/console.h"

// A screen's key action for as long as the screen lives, so that no action
// outlives what it acts on, whichever way the screen ends.
class ScreenKeyAction {
 public:
  ScreenKeyAction(Console& con, int key, std::function<void()> action) : con_(con) {
    con.set_key_action(key, std::move(action));
  }
  ~ScreenKeyAction() { con_.set_key_action(0, {}); }
  ScreenKeyAction(const ScreenKeyAction&) = delete;
  ScreenKeyAction& operator=(const ScreenKeyAction&) = delete;

 private:
  Console& con_;
};
