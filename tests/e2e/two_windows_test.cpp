#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// Two copies of the program on one database, as in two terminal windows:
// the second only reads it, and says why.
namespace {

const char* const kOpenElsewhere =
    "The database is open in another window: it is opened for reading only";

void open_ross(PtySession& s) {
  open_first_database(s, "ROSS");
}

TEST(TwoWindows, TheSecondProgramOnADatabaseOpensItForReadingOnly) {
  ScratchDirectory dir;
  const auto db = dir.path() / "ROSS";
  std::filesystem::create_directory(db);
  write_one_entry_database(db, "1850", "12");

  PtySession first(dir.path());
  open_ross(first);
  ASSERT_TRUE(first.wait_for_text(2, 3, "District:")) << first.screen_text();

  PtySession second(dir.path());
  open_ross(second);
  ASSERT_TRUE(second.wait_for_text(4, 11, kOpenElsewhere)) << second.screen_text();
  second.type(" ");
  ASSERT_TRUE(second.wait_for_text(2, 3, "District:")) << second.screen_text();
  second.type("A");
  ASSERT_TRUE(second.wait_for_text(4, 11, kOpenElsewhere)) << second.screen_text();
  second.type(" ");

  // The first program goes on as the database's one writer.
  first.type("A");
  EXPECT_TRUE(first.wait_for_text(2, 3, "Use up and down arrow keys to select year"))
      << first.screen_text();
  first.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(first.wait_for_text(2, 3, "District:")) << first.screen_text();
  sign_off_from_browser(first);
  sign_off_from_browser(second);

  // With both gone the database is free again: no notice.
  PtySession third(dir.path());
  open_ross(third);
  ASSERT_TRUE(third.wait_for_text(2, 3, "District:")) << third.screen_text();
  EXPECT_FALSE(third.screen_contains(kOpenElsewhere));
  sign_off_from_browser(third);
}

}  // namespace
