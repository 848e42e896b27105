#include <gtest/gtest.h>

#include <filesystem>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// F6 as a real terminal sends it: the entry form's entry in the other
// census years of the working directory, and ESC back to the form.
namespace {

TEST(OtherYears, F6ShowsTheEntryInOtherCensusYearsAndEscGoesBack) {
  ScratchDirectory dir;
  for (const auto& [name, year] : {std::pair{"A", "1870"}, {"B", "1880"}}) {
    std::filesystem::create_directory(dir.path() / name);
    write_one_entry_database(dir.path() / name, year, "7");
  }
  PtySession s(dir.path());
  open_first_database(s, "A");
  ASSERT_TRUE(s.wait_for_text(2, 8, "SMITH")) << s.screen_text();
  s.press(VTERM_KEY_PAGEDOWN);
  ASSERT_TRUE(s.wait_for_text(61, 25, "F6 other years")) << s.screen_text();
  s.press_function_key(6);
  ASSERT_TRUE(s.wait_until([&] { return s.screen_contains("In other census years"); }))
      << s.screen_text();
  ASSERT_TRUE(
      s.wait_for_text(3, 2, "This entry: 1870 OH, Ross, First, page 7, line 1   SMITH John"))
      << s.screen_text();
  // Without an age or a birthplace, the 1880 John is no clear match.
  EXPECT_TRUE(s.wait_for_text(3, 4, "No entry of another census year is linked to this one"));
  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_for_text(1, 25, "F7 when finished")) << s.screen_text();
  s.press_function_key(7);
  ASSERT_TRUE(s.wait_for_text(4, 25, "ESC to exit")) << s.screen_text();
  sign_off_from_browser(s);
}

}  // namespace
