#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pty_session.h"
#include "scratch_directory.h"
#include "shared_steps.h"

// An 1880 page through the built program: added with its header, its
// persons typed in the lettered columns, shown in the grid, scrolled and
// printed to the record report.
namespace {

// The page box as the 1880 form lays it out for the page typed below.
std::string expected_record_report() {
  return read_bytes(std::filesystem::path(__FILE__).parent_path() /
                    "../schedules/population/golden/entry_1880.txt");
}

void tab_through(PtySession& s, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) s.press(VTERM_KEY_TAB);
    first = false;
    s.type(field);
  }
}

constexpr std::string_view kCtrlEnter = "\n";

TEST(PopulationEntry, An1880PageIsTypedShownScrolledAndPrinted) {
  ScratchDirectory dir;
  PtySession s(dir.path());
  // A database without pages starts with Add: 1880 is the tenth year.
  add_page_to_new_database(s, "smith", 9);
  ASSERT_TRUE(s.wait_until([&] { return s.screen_contains("Supervisor Dist No"); }))
      << s.screen_text();
  tab_through(s, {"4", "2", "117", "union", "greene", "in", "june 3, 1880", "A. Ross", "Main", "15",
                  "88", "90", "12", "Grist mill", "Methodist church", "Sheet torn at foot"});
  s.press_function_key(7);

  // The entry form follows at once, on the grid below the header.
  ASSERT_TRUE(s.wait_for_text(1, 25, "F7 when finished")) << s.screen_text();
  EXPECT_TRUE(s.wait_for_text(2, 7, "A                    B               C D E"));
  tab_through(s, {"baker", "thomas", "w", "m", "52"});
  s.send(kCtrlEnter);
  ASSERT_TRUE(s.wait_for_text(2, 9, "  "));
  s.press(VTERM_KEY_TAB);
  tab_through(s, {"ellen", "w", "f", "48"});
  s.send(kCtrlEnter);
  s.press(VTERM_KEY_TAB);
  tab_through(s, {"sarah", "w", "f", "6/12", "dec", "dau"});
  s.press_function_key(7);

  // The browser shows the page with its grid: the ditto surname stored.
  ASSERT_TRUE(s.wait_for_text(2, 8, "BAKER                Thomas          W M    52"))
      << s.screen_text();
  EXPECT_TRUE(s.wait_for_text(2, 9, "BAKER                Ellen           W F    48"));
  EXPECT_TRUE(s.wait_for_text(2, 10, "BAKER                Sarah           W F  6/12 dec dau"));
  EXPECT_TRUE(s.wait_for_text(2, 11, std::string(78, ' ')));

  s.press(VTERM_KEY_RIGHT);
  EXPECT_TRUE(s.wait_for_text(2, 8, "AKER                Thomas          W M    52"))
      << s.screen_text();

  s.type("o");
  ASSERT_TRUE(s.wait_for_text(21, 11, "   This record has been sent to the")) << s.screen_text();
  EXPECT_EQ(read_bytes(dir.path() / "rorecout.txt"), expected_record_report());
  s.press(VTERM_KEY_ENTER);
  ASSERT_TRUE(s.wait_for_text(7, 2, "Add"));

  sign_off_from_browser(s);
}

}  // namespace
