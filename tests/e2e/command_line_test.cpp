/*
 * Starts the program in a pseudo-terminal with a folder as its argument and checks that it lists
 * and creates databases there, not in the folder it was started from. Two scratch directories keep
 * the places apart, so a name from the wrong one gives the mistake away. The second test passes a
 * path that does not exist and expects an error message and exit code 66.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// The program started on a data folder other than the one it is started in.
namespace {

const PtySession::CellColours kBox{PtySession::kBlack, PtySession::kLightGrey};

TEST(CommandLine, DirectoryOperandIsTheWorkingDirectory) {
  ScratchDirectory elsewhere;
  ScratchDirectory data;
  // Created out of order. ".git" would sort ahead of the letters, so ADAMS on the first row shows
  // it is left out.
  for (const char* name : {"smith", ".git", "Brown", "ADAMS"}) {
    std::filesystem::create_directory(data.path() / name);
  }
  std::filesystem::create_directory(elsewhere.path() / "NOTHERE");
  PtySession s(elsewhere.path(), {.args = {data.path().string()}});
  ASSERT_TRUE(s.wait_for_text(48, kFirstDatabaseRow, "ADAMS")) << s.screen_text();
  EXPECT_TRUE(s.wait_for_text(48, kFirstDatabaseRow + 1, "Brown"));
  EXPECT_TRUE(s.wait_for_text(48, kFirstDatabaseRow + 2, "smith"));
  EXPECT_TRUE(s.wait_for_text(48, kFirstDatabaseRow + 3, "          "));
  EXPECT_FALSE(s.screen_contains("NOTHERE"));

  // A new database lands in the data folder.
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(26, 8, "Enter name for new database"));
  s.type("jones");
  s.press(VTERM_KEY_ENTER);
  // The typed name is stored in capitals and sorts between Brown and smith, which moves down a
  // row.
  ASSERT_TRUE(s.wait_for_text(48, kFirstDatabaseRow + 2, "JONES"));
  EXPECT_TRUE(s.wait_for_colours(48, kFirstDatabaseRow + 2, kBox));
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "JONES"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "JONES"));
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

TEST(CommandLine, ADirectoryThatIsNotThereEndsWith66) {
  ScratchDirectory dir;
  PtySession s(dir.path(), {.args = {(dir.path() / "missing").string()}});
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 66);
  EXPECT_TRUE(s.screen_contains("missing: No such file or directory")) << s.screen_text();
  EXPECT_FALSE(s.alternate_screen());
}
}  // namespace
