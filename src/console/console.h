#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

#include "console/colour_scheme.h"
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

  // Shows the screen and waits for one key; a pushed-back key comes first.
  int read_key();
  void push_back_key(int key) { pushed_back_ = key; }
  bool key_waiting();
  // Reads and drops every key already waiting, so that a held-down key does
  // not pile up behind a limit.
  void discard_waiting_keys();
  void ring_bell() { screen_.write("\a"); }
  // Sends the screen and any bells written to the terminal.
  void present();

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
  std::optional<int> pushed_back_;
};

// printf-style formatting into a std::string, for the program's fixed formats.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat_text(const char* format, va_list args);
