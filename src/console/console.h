#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/colour_scheme.h"
#include "console/help_list.h"
#include "console/screen.h"
#include "console/terminal.h"

// The console as the program uses it: the screen model, the key reader with
// its one pushed-back key, and the colour scheme in force.
class Console {
 public:
  explicit Console(Terminal& terminal, ColourScheme colours = kColourScreen)
      : terminal_(terminal), colours_(colours) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }

  const ColourScheme& colours() const { return colours_; }
  void set_colours(const ColourScheme& colours) { colours_ = colours; }
  void set_normal() { screen_.set_attribute(colours_.normal); }
  void set_highlight() { screen_.set_attribute(colours_.highlight); }
  void set_box() { screen_.set_attribute(colours_.box); }
  void set_hot() { screen_.set_attribute(colours_.hot); }

  // Shows the screen and waits for one key; pushed-back keys come first.
  // F1 shows the help in force (see ScreenHelp) and reads on, and so does
  // the key of a key action in force, after its action.
  int read_key();
  // The same without F1's help or the key actions: the next key as typed.
  int read_plain_key();
  void push_back_key(int key) { pushed_back_.push_front(key); }
  // Keys read next, in their order, before any other: a command that fills
  // a field types into the field editor as the user would.
  void push_back_keys(std::span<const int> keys);
  bool key_waiting();
  // Reads and drops every key already waiting, so that a held-down key does
  // not pile up behind a limit.
  void discard_waiting_keys();
  void ring_bell() { screen_.write("\a"); }
  // Sends the screen and any bells written to the terminal.
  void present();

  HelpList help() const { return help_; }
  void set_help(HelpList help) { help_ = help; }

  // The keys a screen acts on wherever the program waits for a key, even
  // inside a field's edit (see ScreenKeyActions).
  struct KeyAction {
    int key;
    std::function<void()> action;
  };
  const std::vector<KeyAction>& key_actions() const { return actions_; }
  void set_key_actions(std::vector<KeyAction> actions) { actions_ = std::move(actions); }

  // Writing at a screen position (window-relative, as goto_xy).
  void write_at(int column, int row, std::string_view text);
  // Record text at a screen position: every byte as its glyph.
  void write_glyphs_at(int column, int row, std::string_view text);
  void write(std::string_view text) { screen_.write(text); }
  void write_plain(std::string_view text) { screen_.write_plain(text); }
  void goto_xy(int column, int row) { screen_.goto_xy(column, row); }

 private:
  Terminal& terminal_;
  ColourScheme colours_;
  Screen screen_;
  std::deque<int> pushed_back_;
  HelpList help_;
  std::vector<KeyAction> actions_;
};
