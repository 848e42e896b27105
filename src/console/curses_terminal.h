#pragma once

#include <optional>

#include "console/key_decoder.h"
#include "console/screen.h"
#include "console/screen_painter.h"
#include "console/terminal.h"

struct screen;

// The real terminal, driven through ncursesw: keys read as PC key codes, and
// the screen model painted cell by cell as Unicode glyphs in the PC colours
// with the terminfo entry's sequences. Curses' own drawing is not used: it
// resets the attributes after every refresh, which would make every typed
// character cost a few dozen bytes. Only
// one may exist at a time; it takes the terminal over on construction and
// gives it back in restore() (or at destruction), and on a fatal signal.
class CursesTerminal : public Terminal {
 public:
  // Throws std::runtime_error when curses cannot drive the terminal (an
  // unknown TERM, say).
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const Screen& screen) override;
  int read_key() override;
  bool key_waiting() override;
  void bell() override;
  bool has_colours() const override { return colours_; }
  void restore() override;

 private:
  enum class Wait { kBlock, kNoWait };
  // One key, after resizes and keys without a code are dealt with; nothing
  // when kNoWait finds no key waiting.
  std::optional<int> next_key(Wait wait);
  // False for a key that is read and not delivered: the marks of a paste,
  // and every key while the screen is too small to be seen.
  bool delivers(int key);
  void redraw();
  // Redraws for a new terminal size that curses has not reported.
  void follow_resize();

  struct screen* session_ = nullptr;
  bool colours_ = false;
  bool restored_ = false;
  // Made once curses has read the terminfo entry.
  std::optional<ScreenPainter> painter_;
  std::optional<Screen> last_;
  std::optional<int> waiting_;
  KeyDecoder decoder_{true};
  bool in_paste_ = false;
};
