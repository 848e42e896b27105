#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "support/record_bytes.h"

// Keys that reach the built program in ways a keyboard seldom sends them:
// while the terminal is too small to show the screen, as bytes that are no
// UTF-8, slowly, and pasted. The field used is the chooser's prompt for a
// new name, 8 characters at column 34, row 10.
namespace {

namespace fs = std::filesystem;

constexpr int kFieldColumn = 34;
constexpr int kFieldRow = 10;

void open_name_prompt(PtySession& s) {
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
}

testing::AssertionResult wait_for_field(PtySession& s, std::string_view text) {
  return s.wait_for_text(kFieldColumn, kFieldRow, text);
}

testing::AssertionResult wait_for_bells(PtySession& s, int bells) {
  if (s.wait_until([&] { return s.bells() >= bells; }) && s.bells() == bells) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << s.bells() << " bells, not " << bells;
}

// At 60 x 20 the browser is hidden behind the notice: d and y must not
// delete the page it shows, nor ESC leave it.
TEST(TerminalInput, KeysDoNothingWhileTheTerminalIsTooSmall) {
  ScratchDirectory dir;
  const fs::path data = dir.path() / "DATA";
  fs::create_directory(data);
  const std::string headers =
      std::string(495, '\0') + page_1790("Salem", {1}) + page_1790("Lynn", {2});
  const std::string persons = person_bytes(1, "ADAMS", "") + person_bytes(2, "BAKER", "");
  write_bytes(data / "rol$head.dta", headers);
  write_bytes(data / "rol$pers.dta", persons);

  PtySession s(dir.path());
  open_first_database(s, "DATA");
  ASSERT_TRUE(s.wait_for_text(12, 3, "Lynn"));
  ASSERT_TRUE(s.wait_for_text(4, 25, "ESC to exit"));
  const std::string browser = s.screen_text();
  const auto cursor = s.cursor();

  s.resize(20, 60);
  ASSERT_TRUE(s.wait_for_text(1, 1, "Please enlarge the terminal to 80 x 25."));
  s.type("d");
  s.type("y");
  s.press(VTERM_KEY_ESCAPE);
  EXPECT_TRUE(wait_for_bells(s, 3));
  s.resize(25, 80);

  ASSERT_TRUE(s.wait_until([&] { return s.screen_text() == browser; })) << s.screen_text();
  EXPECT_EQ(s.cursor(), cursor);
  EXPECT_EQ(read_bytes(data / "rol$head.dta"), headers);
  EXPECT_EQ(read_bytes(data / "rol$pers.dta"), persons);
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
  // The program goes on where it was: p pages back.
  s.type("p");
  EXPECT_TRUE(s.wait_for_text(12, 3, "Salem"));
  sign_off_from_browser(s);
}

TEST(TerminalInput, AnInvalidByteIsOneRefusedCharacter) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  open_name_prompt(s);
  // In one write, as a paste or a fast typist sends them.
  s.send(
      "\xff"
      "ab\xc3"
      "c");
  EXPECT_TRUE(wait_for_field(s, "abc     "));
  EXPECT_TRUE(wait_for_bells(s, 2));
  // ESC right after a broken sequence is still a key: the prompt goes.
  s.send("\xe2\x96\x1b");
  EXPECT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
}

TEST(TerminalInput, ALetterWhoseBytesComeSlowlyIsOneLetter) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  open_name_prompt(s);
  s.send("a\xc3");
  ASSERT_TRUE(wait_for_field(s, "a       "));
  // Longer than the program waits for a key before it looks at the
  // terminal's size.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  s.send("\xa9");
  EXPECT_TRUE(wait_for_field(s, "aé      "));
  EXPECT_EQ(s.bells(), 0);
}

// A paste longer than the field, as a terminal sends it when the program
// asked for bracketed paste and as one that does not bracket it.
TEST(TerminalInput, APasteKeepsWhatFitsAndRingsOnce) {
  for (const char* paste : {"\x1b[200~abcdefghijkl\x1b[201~", "abcdefghijkl"}) {
    SCOPED_TRACE(paste + 1);
    ScratchDirectory dir;
    PtySession s(dir.path());
    open_name_prompt(s);
    s.send(paste);
    EXPECT_TRUE(wait_for_field(s, "abcdefgh"));
    EXPECT_TRUE(wait_for_bells(s, 1));
    // The keys after the paste act: the marks were not read as ESC and text.
    s.press(VTERM_KEY_BACKSPACE);
    EXPECT_TRUE(wait_for_field(s, "abcdefg "));
  }
}

}  // namespace
