/*
 * Runs the built program and checks what a user would meet: text and colours on an emulated
 * screen, files left on disk, and the state of the terminal at the end. Most tests pair a
 * ScratchDirectory with a PtySession, declared in that order so that the session, and with it the
 * program, is gone before the directory is removed. Keys are sent after a wait has shown the
 * screen that should take them. The last test needs no emulator and runs the program through the
 * shell.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/sign_off.h"
#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "text/cp437.h"

// The built program from start to end, as a user at an xterm sees it.
namespace {

using Colours = PtySession::CellColours;
using P = PtySession::Palette;

const Colours kNormal{P::kWhite, P::kBlue};
const Colours kHighlight{P::kYellow, P::kBlue};
const Colours kBox{P::kBlack, P::kLightGrey};
const Colours kHot{P::kRed, P::kLightGrey};
const Colours kMonoNormal{P::kLightGrey, P::kBlack};
const Colours kMonoHot{P::kYellow, P::kBlack};

// Takes a string because a box glyph is several bytes in UTF-8: "═" is three, so 78 of them make
// 234 bytes but 78 columns.
std::string repeat(std::string_view glyph, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += glyph;
  return out;
}

// One corner, 78 bars and one corner fill the 80 columns a session has by default.
const std::string kBrowserTop = "╒" + repeat("═", 78) + "╕";

testing::AssertionResult wait_for_chooser(PtySession& s) {
  return s.wait_for_text(22, 7, "Use existing database,");
}

// The pick list shows names from column 48, the first on row 8; the chosen
// one on the light grey bar.
testing::AssertionResult wait_for_choice(PtySession& s, int row, std::string_view name) {
  // A missing name is returned as the failure at once; the colour is checked in the name's first
  // cell only.
  testing::AssertionResult shown = s.wait_for_text(48, row, name);
  return shown ? s.wait_for_colours(48, row, kBox) : shown;
}

// A database without pages starts the Add command at once: its year list
// covers the browser, which comes back when ESC leaves the list.
testing::AssertionResult leave_the_year_list(PtySession& s) {
  testing::AssertionResult year_list =
      s.wait_for_text(2, 3, "Use up and down arrow keys to select year then hit ENTER");
  // Without the list on screen ESC would act on another screen; in the chooser it ends the
  // program.
  if (!year_list) return year_list;
  s.press(VTERM_KEY_ESCAPE);
  return s.wait_for_text(1, 1, kBrowserTop);
}

void expect_sign_off_on_a_restored_terminal(PtySession& s) {
  // Reads the output to its end first, so the checks below see the final screen and terminal
  // modes.
  const std::optional<PtySession::ExitStatus> status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value()) << s.screen_text();
  EXPECT_EQ(status->exit_code, 0);
  const std::string sign_off = cp437_to_utf8(sign_off_line());
  // Looks only behind the last switch out of the alternate screen, so a line drawn on the
  // full-screen display does not count.
  EXPECT_NE(s.output_after_alternate_screen().find(sign_off), std::string::npos);
  EXPECT_FALSE(s.alternate_screen());
  EXPECT_TRUE(s.screen_contains(sign_off)) << s.screen_text();
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_TRUE(s.line_mode());
}

TEST(ProgramRun, ChooserFirstScreen) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  ASSERT_TRUE(wait_for_chooser(s));

  for (int row = 2; row <= 4; ++row) EXPECT_TRUE(s.wait_for_text(1, row, std::string(17, ' ')));
  EXPECT_TRUE(s.wait_for_text(18, 2, "╔═══╗"));
  EXPECT_TRUE(s.wait_for_text(18, 3, "╠═R═╣"));
  EXPECT_TRUE(s.wait_for_colours(18, 2, kBox));
  EXPECT_TRUE(s.wait_for_colours(1, 25, kBox));

  EXPECT_TRUE(s.wait_for_text(20, 6, "╔"));
  EXPECT_TRUE(s.wait_for_colours(20, 6, kNormal));
  EXPECT_TRUE(s.wait_for_colours(22, 7, kHighlight));
  EXPECT_TRUE(s.wait_for_text(24, 16, "or hit ESC to exit"));

  EXPECT_TRUE(wait_for_choice(s, 8, "<newdata>"));
  EXPECT_TRUE(s.wait_for_text(48, 9, "<merge>"));
  // colours() does not wait; the bar was already seen on row 8, so row 9 must not have it.
  EXPECT_NE(s.colours(48, 9), kBox);
}

// The whole road from an empty working directory: make a database, open it,
// leave it and end the program.
TEST(ProgramRun, NewDatabaseOpensInTheBrowserAndEscEscEnds) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  ASSERT_TRUE(wait_for_chooser(s));

  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
  s.type("smith");
  ASSERT_TRUE(s.wait_for_text(34, 10, "smith"));
  s.press(VTERM_KEY_ENTER);
  // The name typed in small letters comes back in capitals, and the bar has moved from row 8 to
  // the new database.
  ASSERT_TRUE(wait_for_choice(s, kFirstDatabaseRow, "SMITH"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "SMITH"));
  EXPECT_NE(s.colours(48, 8), kBox);

  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(leave_the_year_list(s));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "SMITH" / "rol$head.dta"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "SMITH" / "rol$pers.dta"));
  EXPECT_TRUE(s.wait_for_colours(1, 1, kNormal));
  EXPECT_TRUE(s.wait_for_colours(40, 1, kNormal));
  EXPECT_TRUE(s.wait_for_text(1, 2, "│"));
  EXPECT_TRUE(s.wait_for_text(7, 2, "Add"));
  // The hot letter and the rest of the word differ: "A" in column 7 is red, "d" in column 8 black.
  EXPECT_TRUE(s.wait_for_colours(7, 2, kHot));
  EXPECT_TRUE(s.wait_for_colours(8, 2, kBox));
  EXPECT_TRUE(s.wait_for_colours(2, 2, kBox));
  EXPECT_TRUE(s.wait_for_text(71, 2, "Del"));
  EXPECT_TRUE(s.wait_for_colours(71, 2, kHot));
  EXPECT_TRUE(s.wait_for_text(2, 3, "District:"));
  EXPECT_TRUE(s.wait_for_colours(2, 3, kNormal));
  EXPECT_TRUE(s.wait_for_text(1, 24, "╘"));
  EXPECT_TRUE(s.wait_for_text(4, 25, "ESC to exit"));
  EXPECT_TRUE(s.wait_for_colours(4, 25, kHighlight));

  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(wait_for_chooser(s));
  EXPECT_TRUE(wait_for_choice(s, kFirstDatabaseRow, "SMITH"));
  s.press(VTERM_KEY_ESCAPE);
  expect_sign_off_on_a_restored_terminal(s);
}

struct MonochromeCase {
  const char* name;
  PtySession::Options options;
};

TEST(ProgramRun, MonochromeShowsTheFrameInLightGreyOnBlack) {
  const MonochromeCase cases[] = {
      {"-mono", {.args = {"-mono"}}},
      {"--mono", {.args = {"--mono"}}},
  };
  for (const MonochromeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    // Made before the program starts so that the chooser lists it; being empty, it leads to the
    // year list.
    std::filesystem::create_directory(dir.path() / "SMITH");
    // Each round has its own session, whose destructor ends the program still running in the
    // browser.
    PtySession s(dir.path(), c.options);
    ASSERT_TRUE(wait_for_chooser(s));
    EXPECT_TRUE(s.wait_for_colours(20, 6, kMonoNormal));
    to_first_database(s);
    ASSERT_TRUE(wait_for_choice(s, kFirstDatabaseRow, "SMITH"));
    s.press(VTERM_KEY_ENTER);
    ASSERT_TRUE(leave_the_year_list(s));
    EXPECT_TRUE(s.wait_for_colours(1, 1, kMonoNormal));
    EXPECT_TRUE(s.wait_for_colours(7, 2, kMonoHot));
    EXPECT_TRUE(s.wait_for_colours(8, 2, kBox));
  }
}

TEST(ProgramRun, RefusesToRunWithoutATerminal) {
  ScratchDirectory dir;
  const std::filesystem::path out = dir.path() / "out";
  const std::filesystem::path err = dir.path() / "err";
  const std::string command =
      std::string(ROLVANE_BINARY) + " </dev/null >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  // WEXITSTATUS has a meaning only when the shell ended normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ostringstream errors;
  errors << std::ifstream(err).rdbuf();
  EXPECT_EQ(errors.str(), "rolvane: standard input and output must be a terminal\n");
  // The message must go to standard error alone.
  EXPECT_EQ(std::filesystem::file_size(out), 0u);
}

}  // namespace
