#include "console/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "console/colour_scheme.h"
#include "console/curses_terminfo.h"
#include "console/keys.h"
#include "console/program_exit.h"
#include "console/terminal_restore.h"
#include "text/cp437.h"

namespace {

// Short enough to pass unnoticed, long enough for the rest of a cursor key's
// sequence to arrive over a slow link, so that a lone ESC is a key.
constexpr int kEscDelayMs = 25;

constexpr const char* kTooSmallNotice = "Please enlarge the terminal to 80 x 25.";

void bind_extra_keys() {
  for (const KeyBinding& binding : extra_key_bindings()) {
    const char* sequence =
        binding.is_terminfo_name ? terminfo_string(binding.sequence) : binding.sequence;
    if (sequence != nullptr) define_key(sequence, private_key_code(binding.program_key));
  }
}

// Curses notices a resize while it waits for input, but misses one that comes
// while it writes to the terminal until the next key. So a blocking read
// waits in slices and looks at the terminal's size between them.
constexpr int kResizeCheckMs = 200;

// A paste arrives at once, but over a slow link in pieces: while one has not
// ended, a key is waiting even when its bytes are still on their way.
constexpr int kPasteWaitMs = 1000;

bool input_hung_up() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool too_small() {
  return LINES < Screen::kRows || COLS < Screen::kColumns;
}

bool locale_is_utf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// Straight to the terminal: curses' own output is flushed whenever curses
// writes (beep, endwin), so the two never cross.
void send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A terminal that has gone away is noticed on the input side.
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// What the locale's character set sends for the glyph of a code page 437
// byte; a glyph it lacks shows as a question mark.
std::string glyph_bytes(unsigned char byte) {
  std::array<char, MB_LEN_MAX> bytes{};
  std::mbstate_t state{};
  const std::size_t length =
      std::wcrtomb(bytes.data(), static_cast<wchar_t>(cp437_glyph(byte)), &state);
  return length == static_cast<std::size_t>(-1) ? std::string("?")
                                                : std::string(bytes.data(), length);
}

TerminalControls terminal_controls() {
  TerminalControls controls;
  controls.move = [](int column, int row) { return terminfo_format("cup", row - 1, column - 1); };
  controls.foreground = [](short colour) { return terminfo_format("setaf", colour); };
  controls.background = [](short colour) { return terminfo_format("setab", colour); };
  controls.reset = terminfo_sequence({"sgr0"});
  controls.bold = terminfo_sequence({"bold"});
  controls.blink = terminfo_sequence({"blink"});
  controls.reverse = terminfo_sequence({"rev"});
  controls.clear = terminfo_sequence({"clear"});
  for (int byte = 0; byte < 256; ++byte) {
    controls.glyphs[byte] = glyph_bytes(static_cast<unsigned char>(byte));
  }
  return controls;
}

ColourDepth colour_depth() {
  const int colours = terminfo_number("colors");
  if (colours < 8 || terminfo_string("setaf") == nullptr) return ColourDepth::kNone;
  return colours >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
}

}  // namespace

CursesTerminal::CursesTerminal() {
  std::setlocale(LC_ALL, "");
  decoder_ = KeyDecoder(locale_is_utf8());
  // Armed before curses starts, so that curses leaves SIGINT and SIGTERM to
  // these handlers rather than installing its own.
  arm_terminal_restore(STDOUT_FILENO);
  session_ = newterm(nullptr, stdout, stdin);
  if (session_ == nullptr) {
    disarm_terminal_restore();
    throw std::runtime_error("rolvane: cannot drive a terminal of this type");
  }
  set_terminal_restore_sequence(terminfo_sequence({"sgr0", "cnorm", "rmkx", "BD", "rmcup"}));
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscDelayMs);
  bind_extra_keys();
  // Curses' one refresh sends what it keeps for the first (the alternate
  // screen, keypad-transmit); from then on the painter draws.
  wrefresh(stdscr);
  send(terminfo_sequence({"BE"}));
  // Under NO_COLOR the painter draws without colour, so that not one colour
  // sequence reaches the terminal.
  const ColourDepth depth =
      colour_forbidden(std::getenv("NO_COLOR")) ? ColourDepth::kNone : colour_depth();
  colours_ = depth != ColourDepth::kNone;
  painter_.emplace(terminal_controls(), depth);
}

CursesTerminal::~CursesTerminal() {
  restore();
  delscreen(session_);
}

void CursesTerminal::restore() {
  if (restored_) return;
  restored_ = true;
  send(terminfo_sequence({"BD"}));
  endwin();
  disarm_terminal_restore();
}

void CursesTerminal::present(const Screen& screen) {
  last_ = screen;
  send(too_small() ? painter_->notice(kTooSmallNotice) : painter_->paint(screen));
}

// After a resize the whole terminal is drawn afresh: cells outside the 80 x
// 25 screen may hold the notice or the terminal's own leftovers.
void CursesTerminal::redraw() {
  painter_->forget();
  if (too_small()) {
    send(painter_->notice(kTooSmallNotice));
  } else if (last_) {
    send(painter_->paint(*last_));
  }
}

int CursesTerminal::read_key() {
  if (waiting_) return *std::exchange(waiting_, std::nullopt);
  for (;;) {
    if (std::optional<int> key = next_key(Wait::kBlock)) return *key;
  }
}

bool CursesTerminal::key_waiting() {
  if (!waiting_) waiting_ = next_key(Wait::kNoWait);
  return waiting_.has_value();
}

std::optional<int> CursesTerminal::next_key(Wait wait) {
  for (;;) {
    if (const std::optional<int> key = decoder_.next()) {
      if (delivers(*key)) return key;
      continue;
    }
    const int no_key_wait = in_paste_ ? kPasteWaitMs : 0;
    wtimeout(stdscr, wait == Wait::kBlock ? kResizeCheckMs : no_key_wait);
    // Curses refreshes a window it finds changed before it reads (after a
    // resize, say); the painter alone draws.
    untouchwin(stdscr);
    const int input = wgetch(stdscr);
    if (input == ERR) {
      if (wait == Wait::kNoWait) {
        // A paste whose end mark has not come in all that time is over.
        in_paste_ = false;
        return std::nullopt;
      }
      if (input_hung_up()) throw ProgramExit(kExitFailure, "rolvane: the terminal has gone away");
      follow_resize();
    } else if (input == KEY_RESIZE) {
      redraw();
    } else {
      decoder_.feed(input);
    }
  }
}

bool CursesTerminal::delivers(int key) {
  if (key == key::kPasteStart || key == key::kPasteEnd) {
    in_paste_ = key == key::kPasteStart;
    return false;
  }
  if (too_small()) {
    beep();
    return false;
  }
  return true;
}

void CursesTerminal::follow_resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return;
  if (size.ws_row == LINES && size.ws_col == COLS) return;
  resizeterm(size.ws_row, size.ws_col);
  redraw();
}

void CursesTerminal::bell() {
  beep();
}
