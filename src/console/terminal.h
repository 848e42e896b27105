#pragma once

#include "console/screen.h"

// A back end that shows the screen model and delivers keys. The curses
// terminal drives a real terminal; tests use a scripted one.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Makes the terminal show the screen; called just before the program
  // waits for a key, so one keystroke costs one refresh.
  virtual void present(const Screen& screen) = 0;
  // Blocks until a key arrives; answers its key code (console/keys.h).
  virtual int read_key() = 0;
  virtual bool key_waiting() = 0;
  virtual void bell() = 0;
  // False where the terminal can show no colours: such a terminal is treated
  // like a monochrome adapter.
  virtual bool has_colours() const = 0;
  // Gives the terminal back as it was found. Called once on the way out,
  // before the program's last words reach standard output.
  virtual void restore() = 0;
};
