/*
 * Runs the program on a pseudo-terminal and lets libvterm play the terminal at the other end.
 * Output travels from the master descriptor through pump into output_ and the emulator, whose
 * callbacks update the flags and the bell count; keys travel through the emulator, whose output
 * callback writes them to the master. There is no reader thread: the screen moves on only while
 * wait_until or wait_for_exit pumps, and the plain getters show the state last read. Columns and
 * rows are 1-based here and 0-based in libvterm.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Variables the test decides itself, so that the caller's terminal and
// locale do not leak into what the program sees.
constexpr std::string_view kReplacedVariables[] = {
    "TERM=", "LANG=", "LC_ALL=", "NO_COLOR=", "LINES=", "COLUMNS=", "ESCDELAY="};

// The "=" in each prefix keeps longer names apart: "TERMINFO=x" does not start with "TERM=" and is
// passed on.
bool replaced(std::string_view entry) {
  for (std::string_view prefix : kReplacedVariables) {
    if (entry.starts_with(prefix)) return true;
  }
  return false;
}

// An entry without "=" is its own name, since substr then takes the whole string.
std::string_view variable_name(std::string_view entry) {
  return entry.substr(0, entry.find('='));
}

// Sets one NAME=value entry, replacing the variable's earlier value.
void set_variable(std::vector<std::string>& env, const std::string& entry) {
  std::erase_if(env,
                [&](const std::string& e) { return variable_name(e) == variable_name(entry); });
  env.push_back(entry);
}

// Later entries win: first the caller's variables, then the fixed terminal and locale, then
// `extra`. So "TERM=vt100" in `extra` replaces xterm-256color.
std::vector<std::string> child_environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(*entry)) env.emplace_back(*entry);
  }
  set_variable(env, "TERM=xterm-256color");
  set_variable(env, "LC_ALL=C.UTF-8");
  for (const std::string& entry : extra) set_variable(env, entry);
  return env;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// closing null is the end mark execve needs.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The bits are cut into groups of six from the low end. U+2554 (╔) takes the third branch: 0x2
// gives E2, 0x15 gives 95 and 0x14 gives 94.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 character from the front of `text` and drops it there.
std::uint32_t take_utf8(std::string_view& text) {
  // `text` must not be empty, as byte 0 is read unchecked; the callers loop until it is empty.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A character cut off at the end of the text must not be read past its last byte.
  length = std::min(length, text.size());
  // The shifted mask strips the length bits of the lead byte. For E2 95 94 the length is 3 and the
  // mask 0x0F, which leaves 2; the loop then makes 0x95 and 0x2554.
  std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
  text.remove_prefix(length);
  return cp;
}

// The default mark is tested first because such a colour can hold an index as well. A direct RGB
// colour also gives -1.
int palette_index(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

constexpr std::string_view kLeaveAlternateScreen = "\x1b[?1049l";

}  // namespace

PtySession::PtySession(const std::filesystem::path& working_directory, const Options& options)
    : rows_(options.rows), columns_(options.columns) {
  std::vector<std::string> argv_strings{ROLVANE_BINARY};
  argv_strings.insert(argv_strings.end(), options.args.begin(), options.args.end());
  // All strings and pointer arrays are ready before the fork, so the child allocates nothing on
  // its way to execve.
  std::vector<std::string> env_strings = child_environment(options.environment);
  std::vector<char*> argv = c_strings(argv_strings);
  std::vector<char*> envp = c_strings(env_strings);
  const std::string directory = working_directory.string();

  // Given to forkpty so that the program finds the right size at its very first query.
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  // The child runs from here to execve with the pty as its standard input, output and error.
  // Limits, ignored signals and the signal mask survive execve, which is why they are set here.
  if (child_ == 0) {
    // Crash tests end the program with SIGSEGV and the like: no core files.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    // As from an interactive shell, whatever the test runner ignores.
    for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Must follow the loop above, which would put SIGXFSZ back to its default.
    if (options.file_size_limit != 0) {
      // Past the limit a write fails instead of the program being killed.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                         static_cast<rlim_t>(options.file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (chdir(directory.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
    // Reached when chdir or execve fails; wait_for_exit then reports 127. _exit skips the exit
    // handlers and stdio buffers copied from the test process.
    _exit(127);
  }

  // What the program writes before the emulator exists waits in the pty until the first pump.
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, on_emulator_output, this);
  screen_ = vterm_obtain_screen(vterm_);
  // Static because libvterm keeps the pointer, not a copy.
  static const VTermScreenCallbacks callbacks{
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = on_termprop,
      .bell = on_bell,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Without this the screen layer has no second buffer and refuses the switch to the alternate
  // screen.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() {
  // Once the status has been collected the process id may belong to another process, so it must
  // not be signalled. Otherwise waitpid reaps the killed child.
  if (!exit_status_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  close(master_);
  vterm_free(vterm_);
}

int PtySession::on_termprop(VTermProp prop, VTermValue* value, void* self) {
  auto* session = static_cast<PtySession*>(self);
  if (prop == VTERM_PROP_ALTSCREEN) session->alternate_screen_ = value->boolean != 0;
  if (prop == VTERM_PROP_CURSORVISIBLE) session->cursor_visible_ = value->boolean != 0;
  return 1;
}

int PtySession::on_bell(void* self) {
  ++static_cast<PtySession*>(self)->bells_;
  return 1;
}

// Keys, and the emulator's answers to the program's queries, go to the
// program.
void PtySession::on_emulator_output(const char* bytes, size_t length, void* self) {
  // Can run in the middle of pump, when the output being parsed holds a query that the emulator
  // answers.
  static_cast<PtySession*>(self)->write_to_program(std::string_view(bytes, length));
}

// A write may take only part of the bytes, hence the loop. On a failure other than EINTR the rest
// is dropped without a report.
void PtySession::write_to_program(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtySession::press(VTermKey key, VTermModifier modifiers) {
  // The bytes reach the program through on_emulator_output. Their form follows the modes in the
  // output pumped so far, so wait for the program's screen before pressing keys.
  vterm_keyboard_key(vterm_, key, modifiers);
}

void PtySession::press_function_key(int number, VTermModifier modifiers) {
  press(static_cast<VTermKey>(VTERM_KEY_FUNCTION(number)), modifiers);
}

void PtySession::type(std::string_view text) {
  while (!text.empty()) vterm_keyboard_unichar(vterm_, take_utf8(text), VTERM_MOD_NONE);
}

void PtySession::send(std::string_view bytes) {
  write_to_program(bytes);
}

// One step of reading: at most one poll and one read. True means only that the pty is still
// usable, also when the time ran out with nothing to read.
bool PtySession::pump(std::chrono::milliseconds timeout) {
  if (closed_) return false;
  pollfd fd{master_, POLLIN, 0};
  const int ready = poll(&fd, 1, static_cast<int>(timeout.count()));
  if (ready <= 0) return ready == 0 || errno == EINTR;
  char buffer[4096];
  const ssize_t length = read(master_, buffer, sizeof buffer);
  if (length < 0 && errno == EINTR) return true;
  // Linux answers EIO once the program's side of the pty is closed.
  if (length <= 0) {
    // Stays set, so later calls return at once and wait_for_exit turns to collecting the status.
    closed_ = true;
    return false;
  }
  output_.append(buffer, static_cast<std::size_t>(length));
  // A read may end inside a character or escape sequence; the emulator keeps its parser state
  // until the next call.
  vterm_input_write(vterm_, buffer, static_cast<std::size_t>(length));
  vterm_screen_flush_damage(screen_);
  return true;
}

bool PtySession::wait_until(const std::function<bool()>& condition,
                            std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    // Tested before anything is read, so a condition that the screen already meets succeeds at
    // once, even if newer output is waiting.
    if (condition()) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The last test counts output that arrived just before the time ran out or the pty closed.
    if (left.count() <= 0 || !pump(left)) return condition();
  }
}

testing::AssertionResult PtySession::wait_for_text(int column, int row, std::string_view text,
                                                   std::chrono::milliseconds timeout) {
  const auto shown = [&] {
    // Glyph by glyph, since a character may take several bytes.
    std::string_view rest = text;
    for (int c = column; !rest.empty(); ++c) {
      std::string wanted;
      append_utf8(wanted, take_utf8(rest));
      // Text running past the right edge never matches. `this->` is needed because the parameter
      // hides the method.
      if (c > columns_ || this->text(c, row, 1) != wanted) return false;
    }
    return true;
  };
  if (wait_until(shown, timeout)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" at column " << column << ", row "
                                     << row << "; the screen shows:\n"
                                     << screen_text();
}

testing::AssertionResult PtySession::wait_for_colours(int column, int row, CellColours wanted,
                                                      std::chrono::milliseconds timeout) {
  if (wait_until([&] { return colours(column, row) == wanted; }, timeout)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "column " << column << ", row " << row << " shows "
                                     << colours(column, row) << ", not " << wanted;
}

std::string PtySession::text(int column, int row, int length) const {
  std::string out;
  // Stops at the right edge, so the result can hold fewer characters than `length`.
  for (int c = column; c < column + length && c <= columns_; ++c) {
    VTermScreenCell cell{};
    // VTermPos takes the row first: column 48, row 8 becomes {7, 47}.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, c - 1}, &cell);
    append_utf8(out, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
  }
  return out;
}

std::string PtySession::row_text(int row) const {
  return text(1, row, columns_);
}

std::string PtySession::screen_text() const {
  std::string out;
  for (int row = 1; row <= rows_; ++row) out += row_text(row) + "\n";
  return out;
}

bool PtySession::screen_contains(std::string_view text) const {
  // Searches row by row, so text that wraps onto the next row is not found.
  for (int row = 1; row <= rows_; ++row) {
    if (row_text(row).find(text) != std::string::npos) return true;
  }
  return false;
}

PtySession::CellColours PtySession::colours(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return {palette_index(cell.fg, true), palette_index(cell.bg, false)};
}

PtySession::CellStyle PtySession::style(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return {cell.attrs.bold != 0, cell.attrs.reverse != 0};
}

std::pair<int, int> PtySession::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  // Column first, the reverse of VTermPos.
  return {position.col + 1, position.row + 1};
}

bool PtySession::line_mode() const {
  termios modes{};
  // Both flags must be set. The modes are read through the master, which stays open after the
  // program has ended.
  return tcgetattr(master_, &modes) == 0 && (modes.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

void PtySession::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator changes size before the ioctl raises SIGWINCH, so the program's redraw is parsed
  // at the new size.
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::send_signal(int signal) {
  kill(child_, signal);
}

std::optional<PtySession::ExitStatus> PtySession::wait_for_exit(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  const auto poll_interval = std::chrono::milliseconds(10);
  while (!exit_status_ && Clock::now() < deadline) {
    // Reads until the pty closes before asking for the status: a program blocked on a full pty
    // could not end, and its last output belongs on the screen.
    if (!closed_) {
      pump(poll_interval);
      continue;
    }
    int status = 0;
    // WNOHANG keeps the deadline in force when the program has closed the pty but still runs.
    const pid_t ended = waitpid(child_, &status, WNOHANG);
    if (ended == child_) {
      // A return of 0 gives {0, 0}; an end by SIGSEGV gives {-1, 11}.
      exit_status_ =
          WIFEXITED(status) ? ExitStatus{WEXITSTATUS(status), 0} : ExitStatus{-1, WTERMSIG(status)};
    } else {
      std::this_thread::sleep_for(poll_interval);
    }
  }
  // Empty after a time-out. A status once stored is returned at once by later calls.
  return exit_status_;
}

std::string PtySession::output_after_alternate_screen() const {
  // The last switch counts if there were several; with none the result is empty.
  const std::size_t at = output_.rfind(kLeaveAlternateScreen);
  return at == std::string::npos ? std::string()
                                 : output_.substr(at + kLeaveAlternateScreen.size());
}
