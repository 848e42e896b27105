#include "console/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/cp437.h"
#include "console/curses_terminfo.h"
#include "console/keys.h"
#include "console/program_exit.h"
#include "console/terminal_restore.h"

namespace {

// Short enough to pass unnoticed, long enough for the rest of a cursor key's
// sequence to arrive over a slow link, so that a lone ESC is a key.
constexpr int kEscDelayMs = 25;

constexpr const char* kTooSmallNotice = "Please enlarge the terminal to 80 x 25.";

// PC colour order (black, blue, green, cyan, red, magenta, brown, light
// grey) to curses order; the bright eight follow in both.
short curses_colour(int pc_colour) {
  static constexpr std::array<short, 8> kCursesColour{COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                      COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                      COLOR_YELLOW, COLOR_WHITE};
  return static_cast<short>(kCursesColour[pc_colour & 7] + (pc_colour & 8));
}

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

// Sent straight away, as curses sends keypad-transmit.
void send_terminfo(std::initializer_list<const char*> capabilities) {
  const std::string sequence = terminfo_sequence(capabilities);
  std::fwrite(sequence.data(), 1, sequence.size(), stdout);
  std::fflush(stdout);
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
  send_terminfo({"BE"});
  colours_ = has_colors() && start_color() == OK && COLORS >= 8;
  bright_colours_ = colours_ && COLORS >= 16;
}

CursesTerminal::~CursesTerminal() {
  restore();
  delscreen(session_);
}

void CursesTerminal::restore() {
  if (restored_) return;
  restored_ = true;
  send_terminfo({"BD"});
  endwin();
  disarm_terminal_restore();
}

void CursesTerminal::present(const Screen& screen) {
  last_ = screen;
  if (too_small()) {
    redraw();
    return;
  }
  draw_cells(screen);
  wrefresh(stdscr);
}

// After a resize the whole terminal is drawn afresh: cells outside the 80 x
// 25 screen may hold the notice or the terminal's own leftovers.
void CursesTerminal::redraw() {
  werase(stdscr);
  if (too_small()) {
    wattrset(stdscr, A_NORMAL);
    mvwaddstr(stdscr, 0, 0, kTooSmallNotice);
  } else if (last_) {
    draw_cells(*last_);
  }
  wrefresh(stdscr);
}

void CursesTerminal::draw_cells(const Screen& screen) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      draw_cell(column, row, screen.cell(column, row));
    }
  }
  wmove(stdscr, screen.cursor_row() - 1, screen.cursor_column() - 1);
}

void CursesTerminal::draw_cell(int column, int row, const Cell& cell) {
  const int foreground = cell.attr & 0x0F;
  const int background = (cell.attr >> 4) & 0x07;
  attr_t attributes = (cell.attr & 0x80) ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (colours_) {
    if (!bright_colours_ && foreground >= 8) attributes |= A_BOLD;
    pair = colour_pair(bright_colours_ ? foreground : foreground & 7, background);
  } else {
    // Without colours, a light background is shown as reverse video and a
    // bright foreground as bold, as on a monochrome adapter.
    if (background != 0) attributes |= A_REVERSE;
    if (foreground >= 8) attributes |= A_BOLD;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(cp437_glyph(cell.ch)), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attributes, pair, nullptr);
  mvwadd_wch(stdscr, row - 1, column - 1, &glyph);
}

short CursesTerminal::colour_pair(int foreground, int background) {
  const short fg = curses_colour(foreground);
  const short bg = curses_colour(background);
  short& pair = pairs_[fg * 16 + bg];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    init_pair(next_pair_, fg, bg);
    pair = next_pair_++;
  }
  return pair;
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
    const int input = wgetch(stdscr);
    if (input == ERR) {
      if (wait == Wait::kNoWait) return std::nullopt;
      if (input_hung_up()) throw ProgramExit(kExitFatal, "rolvane: the terminal has gone away");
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
