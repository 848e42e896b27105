/*
 * Drives the program through a pseudo-terminal and checks the emulated screen after each exchange.
 * Most tests first wait for the chooser, and the editing tests then open the name prompt with
 * ENTER. The two table-driven tests send keys through small lambdas, either as named keys or as
 * raw escape bytes, so that different encodings of one key can be compared. The remaining tests
 * cover window size and what is left of the terminal settings after a fatal signal.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// The curses terminal seen from a terminal emulator: keys as xterm sends
// them, the cursor, resizing, and the terminal given back when a signal ends
// the program. The screens used are the database chooser and its prompt for
// a new name, an 8-character field at column 34, row 10.
namespace {

using Colours = PtySession::CellColours;
using P = PtySession::Palette;

constexpr int kFieldColumn = 34;
constexpr int kFieldRow = 10;

testing::AssertionResult wait_for_chooser(PtySession& s) {
  return s.wait_for_text(22, 7, "Use existing database,");
}

// Returns void because ASSERT_TRUE needs a function without a result; a failure here leaves this
// helper, not the test that called it.
void open_name_prompt(PtySession& s) {
  ASSERT_TRUE(wait_for_chooser(s));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
}

struct FieldStep {
  const char* what;
  std::function<void(PtySession&)> keys;
  const char* field;  // the 8 characters shown afterwards
  int cursor_column;
};

void press(PtySession& s, VTermKey key, VTermModifier modifiers = VTERM_MOD_NONE) {
  s.press(key, modifiers);
}

TEST(CursesTerminal, EditingKeysReachTheFieldEditor) {
  // The steps share one session, so each starts from the field and cursor the one before it left,
  // and their order matters. The cursor column is 34 plus the offset in the text: after "abcdef"
  // it is 34 + 6 = 40, and Del at column 35 removes the "b" at offset 1.
  const FieldStep steps[] = {
      {"letters", [](PtySession& s) { s.type("abcdef"); }, "abcdef  ", 40},
      {"Home", [](PtySession& s) { press(s, VTERM_KEY_HOME); }, "abcdef  ", 34},
      {"Right", [](PtySession& s) { press(s, VTERM_KEY_RIGHT); }, "abcdef  ", 35},
      {"Del", [](PtySession& s) { press(s, VTERM_KEY_DEL); }, "acdef   ", 35},
      {"End", [](PtySession& s) { press(s, VTERM_KEY_END); }, "acdef   ", 39},
      {"Left twice",
       [](PtySession& s) {
         press(s, VTERM_KEY_LEFT);
         press(s, VTERM_KEY_LEFT);
       },
       "acdef   ", 37},
      {"Ctrl-End", [](PtySession& s) { press(s, VTERM_KEY_END, VTERM_MOD_CTRL); }, "acd     ", 37},
      {"Backspace (DEL byte)", [](PtySession& s) { press(s, VTERM_KEY_BACKSPACE); }, "ac      ",
       36},
      {"Backspace as Ctrl-H", [](PtySession& s) { s.send("\b"); }, "a       ", 35},
      {"an unknown key (F11) is dropped",
       [](PtySession& s) {
         // A dropped key changes nothing that could be waited for, so a letter follows it: "ab"
         // with the cursor at 36 shows that F11 neither left characters in the field nor ended the
         // edit.
         s.press_function_key(11);
         s.type("b");
       },
       "ab      ", 36},
      {"Left in normal cursor mode", [](PtySession& s) { s.send("\x1b[D"); }, "ab      ", 35},
      {"Home in normal cursor mode", [](PtySession& s) { s.send("\x1b[H"); }, "ab      ", 34},
      {"Right in normal cursor mode", [](PtySession& s) { s.send("\x1b[C"); }, "ab      ", 35},
      {"Ctrl-Del", [](PtySession& s) { press(s, VTERM_KEY_DEL, VTERM_MOD_CTRL); }, "        ", 34},
  };
  ScratchDirectory dir;
  PtySession s(dir.path());
  open_name_prompt(s);
  for (const FieldStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.keys(s);
    // Text and cursor are tested in one condition because the output arrives piecemeal; a step
    // such as Home changes the cursor and leaves the text as it was.
    EXPECT_TRUE(s.wait_until([&] {
      return s.text(kFieldColumn, kFieldRow, 8) == step.field &&
             s.cursor() == std::pair(step.cursor_column, kFieldRow);
    })) << "field \""
        << s.text(kFieldColumn, kFieldRow, 8) << "\", cursor at column " << s.cursor().first;
  }
  EXPECT_TRUE(s.wait_for_colours(kFieldColumn, kFieldRow, Colours{P::kBlack, P::kLightGrey}));
}

struct EndingKey {
  const char* what;
  std::function<void(PtySession&)> keys;
};

// Each key that ends the edit makes the prompt create the directory typed:
// a key decoded wrongly would land in the field, or be dropped, instead.
TEST(CursesTerminal, KeysThatEndAnEdit) {
  const EndingKey cases[] = {
      {"Enter", [](PtySession& s) { s.press(VTERM_KEY_ENTER); }},
      {"Tab", [](PtySession& s) { s.press(VTERM_KEY_TAB); }},
      {"Shift-Tab", [](PtySession& s) { s.press(VTERM_KEY_TAB, VTERM_MOD_SHIFT); }},
      {"F7", [](PtySession& s) { s.press_function_key(7); }},
      {"PgDn", [](PtySession& s) { s.press(VTERM_KEY_PAGEDOWN); }},
      {"PgUp", [](PtySession& s) { s.press(VTERM_KEY_PAGEUP); }},
      {"Up", [](PtySession& s) { s.press(VTERM_KEY_UP); }},
      {"Down", [](PtySession& s) { s.press(VTERM_KEY_DOWN); }},
      {"Ctrl-Enter as Ctrl-J", [](PtySession& s) { s.send("\n"); }},
      {"Ctrl-Enter, CSI u", [](PtySession& s) { s.press(VTERM_KEY_ENTER, VTERM_MOD_CTRL); }},
      {"Ctrl-Enter, modifyOtherKeys", [](PtySession& s) { s.send("\x1b[27;5;13~"); }},
  };
  for (const EndingKey& c : cases) {
    SCOPED_TRACE(c.what);
    // Each key gets its own directory and program, since a successful case leaves a KIN database
    // behind that would satisfy the next one.
    ScratchDirectory dir;
    PtySession s(dir.path());
    open_name_prompt(s);
    s.type("kin");
    ASSERT_TRUE(s.wait_for_text(kFieldColumn, kFieldRow, "kin"));
    c.keys(s);
    EXPECT_TRUE(s.wait_for_text(48, kFirstDatabaseRow, "KIN"));
    EXPECT_TRUE(s.wait_for_colours(48, kFirstDatabaseRow, Colours{P::kBlack, P::kLightGrey}));
  }
}

TEST(CursesTerminal, LoneEscIsAKey) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  open_name_prompt(s);
  s.press(VTERM_KEY_ESCAPE);
  // The chooser's text is on row 7 and the prompt's on row 8, so finding the first does not prove
  // that the second has gone.
  EXPECT_TRUE(s.wait_until([&] { return s.text(26, 8, 5) != "Enter"; }));
  EXPECT_TRUE(wait_for_chooser(s));
}

TEST(CursesTerminal, TooSmallATerminalShowsANoticeUntilEnlarged) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  ASSERT_TRUE(wait_for_chooser(s));
  // Rows come first, then columns: 20 by 70 is too small both ways.
  s.resize(20, 70);
  EXPECT_TRUE(s.wait_for_text(1, 1, "Please enlarge the terminal to 80 x 25."));
  EXPECT_FALSE(s.screen_contains("Use existing database,"));
  s.resize(25, 80);
  EXPECT_TRUE(wait_for_chooser(s));
  EXPECT_FALSE(s.screen_contains("Please enlarge"));
  EXPECT_TRUE(s.wait_for_colours(22, 7, Colours{P::kYellow, P::kBlue}));
}

TEST(CursesTerminal, LargerTerminalShowsTheScreenAtItsTopLeft) {
  ScratchDirectory dir;
  PtySession s(dir.path(), {.rows = 30, .columns = 100});
  ASSERT_TRUE(wait_for_chooser(s));
  EXPECT_TRUE(s.wait_for_text(20, 6, "╔"));
  // Columns and rows count from 1, so column 81 and row 26 are the first outside the 80 x 25
  // screen. The 20 cells from column 81 reach the right edge at 100.
  EXPECT_EQ(s.text(81, 7, 20), std::string(20, ' '));
  EXPECT_EQ(s.row_text(26), std::string(100, ' '));
}

// Whatever ends the program, the terminal is given back: the normal screen,
// a visible cursor, and the pty in line mode with echo.
TEST(CursesTerminal, SignalsEndTheProgramWithTheTerminalRestored) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    SCOPED_TRACE(strsignal(signal));
    ScratchDirectory dir;
    // A sanitizer build would otherwise catch the crash signals itself.
    const PtySession::Options options{
        .environment = {
            "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0"}};
    PtySession s(dir.path(), options);
    ASSERT_TRUE(wait_for_chooser(s));
    // Without these two preconditions the checks after the exit would also pass for a program that
    // had never switched the terminal over.
    ASSERT_TRUE(s.alternate_screen());
    ASSERT_FALSE(s.line_mode());
    s.send_signal(signal);
    const std::optional<PtySession::ExitStatus> status = s.wait_for_exit();
    ASSERT_TRUE(status.has_value());
    // The program must die of the signal itself; restoring the terminal and then exiting normally
    // would not pass.
    EXPECT_EQ(status->signal, signal);
    EXPECT_FALSE(s.alternate_screen());
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_TRUE(s.line_mode());
  }
}

}  // namespace
