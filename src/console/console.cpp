/*
 * Writing changes only the screen model; reading a key first presents that model, then takes a
 * pushed-back key before asking the terminal. read_key adds help and key actions on top of
 * read_plain_key and loops until a key is left for the caller.
 */
#include "console/console.h"

#include <algorithm>
#include <utility>

#include "console/help_box.h"
#include "console/keys.h"

void Console::present() {
  for (int bells = screen_.take_bells(); bells > 0; --bells) terminal_.bell();
  terminal_.present(screen_);
}

int Console::read_plain_key() {
  present();
  if (pushed_back_.empty()) return terminal_.read_key();
  const int key = pushed_back_.front();
  pushed_back_.pop_front();
  return key;
}

int Console::read_key() {
  for (;;) {
    const int key = read_plain_key();
    const auto action = std::ranges::find(actions_, key, &KeyAction::key);
    // Help in force takes F1 even from an action set for it; without help, F1 is treated like
    // other keys.
    if (key == key::kF1 && !help_.empty()) {
      show_help_box(*this, help_);
    } else if (action != actions_.end()) {
      // A copy: the action may set other actions for a screen of its own.
      const std::function<void()> act = action->action;
      act();
    } else {
      return key;
    }
  }
}

void Console::push_back_keys(std::span<const int> keys) {
  // Inserted as a block: 1, 2 put before a waiting 3 read as 1, 2, 3.
  pushed_back_.insert(pushed_back_.begin(), keys.begin(), keys.end());
}

bool Console::key_waiting() {
  return !pushed_back_.empty() || terminal_.key_waiting();
}

void Console::discard_waiting_keys() {
  pushed_back_.clear();
  while (terminal_.key_waiting()) terminal_.read_key();
}

void Console::write_at(int column, int row, std::string_view text) {
  screen_.goto_xy(column, row);
  screen_.write(text);
}

void Console::write_glyphs_at(int column, int row, std::string_view text) {
  screen_.goto_xy(column, row);
  screen_.write_glyphs(text);
}
