/*
 * Runs a message box over existing text with one scripted key press. The box is checked on the
 * last screen the terminal was shown, the restoration on the console's own screen after the call.
 */
#include "console/message_box.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/scripted_terminal.h"

namespace {

TEST(MessageBox, ShowsWrappedTextWaitsAndRestores) {
  ScriptedTerminal terminal(keys({"x"}));
  Console con(terminal, kColourScreen);
  con.set_normal();
  con.screen().clear_window();
  con.write_at(15, 10, "under the box");
  const auto before = con.screen().copy_rect({1, 1, 80, 25});

  const int key = show_message_box(
      con, {15, 10, 65, 13}, kColourScreen.box,
      {"\aThere must be census year and state given in the header!  ", "Hit any key to continue"});
  EXPECT_EQ(key, 'x');
  const Screen& shown = terminal.last_screen();
  EXPECT_EQ(
      row_text(shown, 10, 15, 65), "╔" + [] {
        std::string s;
        for (int i = 0; i < 49; ++i) s += "═";
        return s;
      }() + "╗");
  // The frame takes columns 15 and 65, which leaves 49 for text. The leading \a fills no column,
  // so this row ends exactly after "the "; it accounts for the one bell.
  EXPECT_EQ(row_text(shown, 11, 16, 64), "There must be census year and state given in the ");
  EXPECT_EQ(row_text(shown, 12, 16, 64), "header!  Hit any key to continue                 ");
  EXPECT_EQ(shown.cell(16, 11).attr, 112);
  EXPECT_EQ(terminal.bells(), 1);

  EXPECT_EQ(con.screen().copy_rect({1, 1, 80, 25}), before);
  EXPECT_EQ(con.screen().attribute(), 31);
  EXPECT_EQ(con.screen().window().bottom, 25);
}

}  // namespace
