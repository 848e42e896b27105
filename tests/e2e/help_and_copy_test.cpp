#include <gtest/gtest.h>

#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// F1 and F5 as a real terminal sends them: the help box over a screen and
// away again, and a column copied from the entry above.
namespace {

TEST(HelpAndCopy, F1ShowsTheKeysAndF5CopiesTheEntryAbove) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press_function_key(1);
  ASSERT_TRUE(s.wait_until([&] { return s.screen_contains("<merge>: merge databases"); }))
      << s.screen_text();
  s.type("x");
  ASSERT_TRUE(s.wait_until([&] { return !s.screen_contains("Any key returns"); }));
  // 1850, the seventh year, with its state; then the entry form.
  add_page_to_new_database(s, "smith", 6);
  ASSERT_TRUE(s.wait_for_text(2, 5, "District or Township"));
  s.press(VTERM_KEY_TAB);
  s.press(VTERM_KEY_TAB);
  s.type("ma");
  s.press_function_key(7);
  ASSERT_TRUE(s.wait_for_text(1, 25, "F7 when finished    F5 copies the entry above"))
      << s.screen_text();
  s.type("smith");
  s.press(VTERM_KEY_TAB);
  s.type("john");
  s.send("\n");  // Ctrl-ENTER: column A of the next entry
  s.press_function_key(5);
  ASSERT_TRUE(s.wait_for_text(2, 9, "SMITH")) << s.screen_text();
  s.press_function_key(1);
  ASSERT_TRUE(s.wait_until([&] { return s.screen_contains("copy this column from the entry"); }))
      << s.screen_text();
  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_until([&] { return !s.screen_contains("Any key returns"); }));
  s.press(VTERM_KEY_TAB);
  s.type("mary");
  s.press_function_key(7);
  ASSERT_TRUE(s.wait_for_text(2, 9, "SMITH                Mary")) << s.screen_text();
  EXPECT_TRUE(s.wait_for_text(2, 8, "SMITH                John"));
  sign_off_from_browser(s);
}

}  // namespace
