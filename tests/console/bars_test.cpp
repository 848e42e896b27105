/*
 * Draws bars, a shade line, a status line and boxes through a Console over a scripted terminal,
 * then compares the characters and attributes left in its screen.
 */
#include "console/bars.h"

#include <gtest/gtest.h>

#include "console/box.h"
#include "support/scripted_terminal.h"

namespace {

class BarsTest : public ::testing::Test {
 protected:
  ScriptedTerminal terminal;
  Console con{terminal, kColourScreen};
  const Screen& screen() { return con.screen(); }
};

TEST_F(BarsTest, CommandBarHotLettersAndDigits) {
  draw_command_bar(con, 2, "   ESC to exit  F7 ");
  EXPECT_EQ(row_text(screen(), 2, 2, 20), "   ESC to exit  F7 ");
  // One mark per column of the bar, with index 0 at column 2: the marks at 3 to 5 are E, S and C
  // in columns 5 to 7, those at 16 and 17 are F and 7.
  const std::string hot = "   XXX          XX ";
  for (int i = 0; i < static_cast<int>(hot.size()); ++i) {
    EXPECT_EQ(screen().cell(2 + i, 2).attr, hot[i] == 'X' ? 116 : 112) << "column " << 2 + i;
  }
  // The strip runs to column 79 on light grey; the frame columns stay.
  EXPECT_EQ(screen().cell(79, 2).attr, 112);
  EXPECT_EQ(screen().cell(1, 2).attr, 7);
  EXPECT_EQ(screen().cell(80, 2).attr, 7);
  EXPECT_EQ(screen().attribute(), 31);
  EXPECT_EQ(screen().window().right, 80);
}

TEST_F(BarsTest, LabelBarCentresTheCapitalisedLabel) {
  draw_label_bar(con, 6, "lastname");
  // Right-aligned in 8 + 35 = 43 columns: starts at window column 36.
  EXPECT_EQ(row_text(screen(), 6, 37, 44), "LASTNAME");
  EXPECT_EQ(row_text(screen(), 6, 36, 36), " ");
  EXPECT_EQ(screen().cell(2, 6).attr, 112);
  EXPECT_EQ(screen().cell(79, 6).attr, 112);
}

TEST_F(BarsTest, ShadeLineAndStatusLine) {
  con.set_normal();
  draw_shade_line(con, 6);
  // Each of these characters takes three bytes in UTF-8, so the 78 * 3 bytes replaced are columns
  // 2 to 79, and the frame character follows in column 80.
  EXPECT_EQ(row_text(screen(), 6, 2, 80), std::string(78 * 3, ' ').replace(0, 78 * 3, [] {
    std::string s;
    for (int i = 0; i < 78; ++i) s += "▒";
    return s + "│";
  }()));
  con.write_at(70, 25, "old");
  show_status_line(con, " status");
  EXPECT_EQ(row_text(screen(), 25), " status" + std::string(73, ' '));
  EXPECT_EQ(screen().cell(2, 25).attr, 30);
  EXPECT_EQ(screen().cell(70, 25).attr, 31);
}

TEST_F(BarsTest, BoxOfTwoRowsHasNoSides) {
  // Both corners belong to the box: rows 5 and 6 are used up by its two edges, while rows 5 to 8
  // leave 6 and 7 for sides.
  draw_box(con, {10, 5, 14, 6});
  EXPECT_EQ(row_text(screen(), 5, 10, 14), "╔═══╗");
  EXPECT_EQ(row_text(screen(), 6, 10, 14), "╚═══╝");
  draw_box(con, {20, 5, 23, 8});
  EXPECT_EQ(row_text(screen(), 6, 20, 23), "║  ║");
  EXPECT_EQ(row_text(screen(), 7, 20, 23), "║  ║");
  EXPECT_EQ(row_text(screen(), 8, 20, 23), "╚══╝");
}

}  // namespace
