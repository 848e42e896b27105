#include "console/help_box.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/screen_key_actions.h"
#include "console_fixture.h"

namespace {

constexpr HelpLine kScreenKeys[] = {{"A", "add"}, {"ESC", "leave"}};
constexpr HelpLine kPromptKeys[] = {{"Y", "yes"}};

class HelpBoxTest : public ConsoleFixture {
 protected:
  bool presented_shows(std::string_view text) const {
    for (int r = 1; r <= 25; ++r) {
      if (row_text(term.last_screen(), r).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// What is written after the box lands where it would have without it, in
// the attribute in force before.
TEST_F(HelpBoxTest, WindowCursorAndAttributeComeBack) {
  con.screen().set_window({10, 5, 40, 12});
  con.screen().goto_xy(3, 2);
  con.set_hot();
  const ScreenHelp help(con, kScreenKeys);
  script({key::kF1, 'x', 'y'});
  EXPECT_EQ(con.read_key(), 'y');
  con.write("ab");
  con.screen().set_full_window();
  EXPECT_EQ(row_text(screen(), 6, 12, 13), "ab");
  EXPECT_EQ(attr(12, 6), con.colours().hot);
  EXPECT_EQ(row_text(screen(), 12, 1, 80), std::string(80, ' '));
}

TEST_F(HelpBoxTest, APromptsKeysStandInForTheScreensUntilItEnds) {
  const ScreenHelp screen_help(con, kScreenKeys);
  {
    const ScreenHelp prompt_help(con, kPromptKeys);
    {
      // Without help F1 is a key like any other.
      const ScreenHelp none(con, {});
      script({key::kF1});
      EXPECT_EQ(con.read_key(), key::kF1);
    }
    EXPECT_EQ(con.help().data(), kPromptKeys);
  }
  EXPECT_EQ(con.help().data(), kScreenKeys);
  const ScreenHelp prompt_help(con, kPromptKeys);
  script({key::kF1});
  EXPECT_THROW(con.read_key(), ScriptExhausted);  // the box waits for its key
  EXPECT_TRUE(presented_shows("Y  yes"));
  EXPECT_FALSE(presented_shows("leave"));
}

// A key action runs in the middle of any read, and the keys it pushes
// back come next, in their order, before the terminal's.
TEST_F(HelpBoxTest, KeyActionRunsAndItsKeysComeFirst) {
  int runs = 0;
  {
    const ScreenKeyActions action(con, {{key::kF5, [&] {
                                           ++runs;
                                           const int typed[] = {'a', 'b'};
                                           con.push_back_keys(typed);
                                         }}});
    script({'x', key::kF5, 'y'});
    EXPECT_EQ(con.read_key(), 'x');
    EXPECT_EQ(con.read_key(), 'a');
    EXPECT_EQ(con.read_key(), 'b');
    EXPECT_EQ(con.read_key(), 'y');
  }
  script({key::kF5});
  EXPECT_EQ(con.read_key(), key::kF5);
  EXPECT_EQ(runs, 1);
}

// A screen opened by an action runs none of the form's actions, and they
// are back when it ends.
TEST_F(HelpBoxTest, AScreenOverAFormPutsTheFormsKeyActionsAside) {
  std::string ran;
  const ScreenKeyActions form(
      con, {{key::kF5, [&] { ran += '5'; }}, {key::kF6, [&] {
                                                ran += '6';
                                                const ScreenKeyActions screen(con, {});
                                                EXPECT_EQ(con.read_key(), key::kF5);
                                                EXPECT_EQ(con.read_key(), key::kF6);
                                              }}});
  script({key::kF6, key::kF5, key::kF6, key::kF5, 'x'});
  EXPECT_EQ(con.read_key(), 'x');
  EXPECT_EQ(ran, "65");
}

// In the help box F1 and the action's key are keys like any other.
TEST_F(HelpBoxTest, F1AndTheActionKeyCloseTheBox) {
  int runs = 0;
  const ScreenKeyActions action(con, {{key::kF5, [&] { ++runs; }}});
  const ScreenHelp help(con, kScreenKeys);
  script({key::kF1, key::kF5, key::kF1, key::kF1, 'y'});
  EXPECT_EQ(con.read_key(), 'y');
  EXPECT_EQ(runs, 0);
}

// A list longer than the screen shows what fits and still puts back every
// cell.
TEST_F(HelpBoxTest, ALongListStaysOnTheScreen) {
  const std::vector<HelpLine> lines(30, HelpLine{"K", "meaning"});
  con.write_at(1, 25, "bottom row");
  const auto before = screen().copy_rect({1, 1, 80, 25});
  const ScreenHelp help(con, lines);
  script({key::kF1, 'x', 'y'});
  EXPECT_EQ(con.read_key(), 'y');
  EXPECT_EQ(screen().copy_rect({1, 1, 80, 25}), before);
  script({key::kF1});
  EXPECT_THROW(con.read_key(), ScriptExhausted);  // the box waits for its key
  EXPECT_TRUE(row_text(term.last_screen(), 1).find("Keys") != std::string::npos);
  EXPECT_TRUE(row_text(term.last_screen(), 24).find("Any key returns") != std::string::npos);
}

}  // namespace
