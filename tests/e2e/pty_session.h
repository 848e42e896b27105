#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <vterm.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The built program running in a pseudo-terminal whose other end is a
// terminal emulator (libvterm): a test types keys as a real xterm sends them
// and reads what the emulator's screen shows. Every wait polls the program's
// output until what it waits for shows or the time-out passes; nothing
// waits a fixed time.
class PtySession {
 public:
  struct Options {
    std::vector<std::string> args{};
    int rows = 25;
    int columns = 80;
    // NAME=value entries added to the environment the program starts with.
    std::vector<std::string> environment{};
    // When not 0, no file the program writes may grow past this many bytes,
    // as on a disk that fills (the writes beyond fail with EFBIG).
    std::uint64_t file_size_limit = 0;
  };

  // Colours as the emulator reports them: an index into its 256-colour
  // palette (0 to 7 the ANSI colours, 8 to 15 their bright forms), or -1 for
  // the terminal's default colour.
  struct CellColours {
    int foreground;
    int background;
    friend bool operator==(const CellColours&, const CellColours&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CellColours& c) {
      return out << c.foreground << " on " << c.background;
    }
  };

  // The attributes a terminal without colours shows emphasis with.
  struct CellStyle {
    bool bold;
    bool reverse;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CellStyle& s) {
      return out << (s.bold ? "bold" : "not bold") << (s.reverse ? ", reverse" : ", not reverse");
    }
  };

  // The palette indices of the colours the program's PC colours become.
  enum Palette {
    kBlack = 0,
    kRed = 1,
    kBlue = 4,
    kLightGrey = 7,
    kYellow = 11,
    kWhite = 15,
  };

  struct ExitStatus {
    int exit_code = -1;  // when the program returned or called exit
    int signal = 0;      // when a signal ended it
  };

  static constexpr std::chrono::milliseconds kTimeout{10'000};

  PtySession(const std::filesystem::path& working_directory, const Options& options);
  explicit PtySession(const std::filesystem::path& working_directory)
      : PtySession(working_directory, Options{}) {}
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Keys in the form the emulator sends them in the keyboard modes the
  // program has set (application cursor keys after keypad-transmit, say).
  void press(VTermKey key, VTermModifier modifiers = VTERM_MOD_NONE);
  void press_function_key(int number, VTermModifier modifiers = VTERM_MOD_NONE);
  // Typed text, one character at a time (UTF-8 in).
  void type(std::string_view text);
  // Bytes as they are, for sequences the emulator does not make itself.
  void send(std::string_view bytes);

  bool wait_until(const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = kTimeout);
  // Waits until the screen shows `text` from (column, row), 1-based; a
  // failure tells what the screen shows instead.
  testing::AssertionResult wait_for_text(int column, int row, std::string_view text,
                                         std::chrono::milliseconds timeout = kTimeout);
  testing::AssertionResult wait_for_colours(int column, int row, CellColours colours,
                                            std::chrono::milliseconds timeout = kTimeout);

  // What the screen shows, as UTF-8 (empty cells as spaces).
  std::string text(int column, int row, int length) const;
  std::string row_text(int row) const;
  // The whole screen, one line per row: for failure messages.
  std::string screen_text() const;
  bool screen_contains(std::string_view text) const;
  CellColours colours(int column, int row) const;
  CellStyle style(int column, int row) const;
  bool alternate_screen() const { return alternate_screen_; }
  // Bells the program has rung so far (of the output read up to now).
  int bells() const { return bells_; }
  // Everything the program has written so far (of what was read up to now).
  const std::string& output() const { return output_; }
  bool cursor_visible() const { return cursor_visible_; }
  // 1-based column and row of the emulator's cursor.
  std::pair<int, int> cursor() const;
  // Whether the pty is back in the line mode it started in: canonical input
  // with echo, as a shell expects it.
  bool line_mode() const;

  // Tells the program the terminal has a new size (SIGWINCH).
  void resize(int rows, int columns);
  void send_signal(int signal);

  // Reads the program's output to its end and collects its exit status.
  std::optional<ExitStatus> wait_for_exit(std::chrono::milliseconds timeout = kTimeout);
  // The bytes the program wrote after it last left the alternate screen.
  std::string output_after_alternate_screen() const;

 private:
  static int on_termprop(VTermProp prop, VTermValue* value, void* self);
  static int on_bell(void* self);
  static void on_emulator_output(const char* bytes, size_t length, void* self);
  // Feeds the emulator what the program wrote, waiting at most `timeout`
  // for the first of it. False once the program's end has closed the pty.
  bool pump(std::chrono::milliseconds timeout);
  void write_to_program(std::string_view bytes);

  int rows_;
  int columns_;
  pid_t child_ = -1;
  int master_ = -1;
  bool closed_ = false;
  std::optional<ExitStatus> exit_status_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool alternate_screen_ = false;
  bool cursor_visible_ = true;
  int bells_ = 0;
  std::string output_;
};
