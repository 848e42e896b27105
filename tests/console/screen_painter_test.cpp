/*
 * Checks the exact output that brings a terminal from its last painted state to the current
 * screen. The real control sequences are replaced by short tags, so an expected string such as
 * "<m3,2>ab" can be read directly. The painter remembers the cells, colours and cursor it left
 * behind, so most tests paint once to set a starting point and then check what the next paint
 * adds.
 */
#include "console/screen_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/cp437.h"

namespace {

// Control sequences that read as what they do.
TerminalControls readable_controls() {
  TerminalControls c;
  c.move = [](int column, int row) {
    return "<m" + std::to_string(column) + "," + std::to_string(row) + ">";
  };
  c.foreground = [](short colour) { return "<f" + std::to_string(colour) + ">"; };
  c.background = [](short colour) { return "<b" + std::to_string(colour) + ">"; };
  c.reset = "<0>";
  c.bold = "<B>";
  c.blink = "<K>";
  c.reverse = "<R>";
  c.clear = "<C>";
  // Each byte becomes its code page 437 glyph in UTF-8, so one cell can cost more than one byte of
  // output.
  for (int byte = 0; byte < 256; ++byte) {
    c.glyphs[byte] = cp437_to_utf8(std::string(1, static_cast<char>(byte)));
  }
  return c;
}

class Painter : public ::testing::Test {
 protected:
  // Puts `text` at (column, row) in `attribute` and the cursor after it.
  void type_at(int column, int row, int attribute, std::string_view text) {
    screen.set_attribute(attribute);
    screen.goto_xy(column, row);
    screen.write_glyphs(text);
    screen.goto_xy(column + static_cast<int>(text.size()), row);
  }

  Screen screen;
  ScreenPainter painter{readable_controls(), ColourDepth::kSixteen};
};

TEST_F(Painter, FirstPaintClearsAndDrawsEveryCell) {
  const std::string out = painter.paint(screen);
  // The four tags take 14 characters, so the cells of row 1 start at offset 14 and the move to row
  // 2 follows at 14 + 80.
  EXPECT_EQ(out.substr(0, 16), "<0><C><f7><b0>  ");
  // Row 1 in one run; after column 80 the next row is moved to.
  EXPECT_EQ(out.substr(14 + 80, 6), "<m1,2>");
  EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 80 * 25);
  EXPECT_TRUE(out.ends_with("<m1,1>"));
}

TEST_F(Painter, AnUnchangedScreenCostsNothing) {
  painter.paint(screen);
  EXPECT_EQ(painter.paint(screen), "");
}

// The attributes stay as the last cell left them: the second character
// typed into a field costs itself alone.
TEST_F(Painter, TypingIntoAFieldCostsTheCharacters) {
  type_at(10, 5, 112, "     ");
  screen.goto_xy(10, 5);
  painter.paint(screen);
  type_at(10, 5, 112, "b");
  // The first paint ended on the blank cell at the bottom right, in attribute 7, so the field's
  // 112 (0x70) needs both colours sent. No move is needed because the cursor was already left at
  // (10, 5).
  EXPECT_EQ(painter.paint(screen), "<f0><b7>b");
  type_at(11, 5, 112, "c");
  EXPECT_EQ(painter.paint(screen), "c");
  type_at(12, 5, 112, "\x82");
  EXPECT_EQ(painter.paint(screen), "é");
}

TEST_F(Painter, OnlyChangedCellsAreSentAndTheCursorFollows) {
  painter.paint(screen);
  screen.set_attribute(7);
  screen.goto_xy(3, 2);
  screen.write_glyphs("ab");
  screen.goto_xy(80, 4);
  screen.write_glyphs("z");
  screen.goto_xy(5, 9);
  EXPECT_EQ(painter.paint(screen), "<m3,2>ab<m80,4>z<m5,9>");
}

struct StyleCase {
  const char* name;
  ColourDepth depth;
  int before;
  int after;
  const char* sent;  // for the cell in `after`
};

// The low four bits of an attribute are the foreground, the next three the background and the top
// bit blink. Colour numbers are sent in the terminal's order, where red and blue change places:
// background 1 goes out as 4, and foreground 14 as 11, or as bold plus 3 with eight colours.
// Taking bold or reverse away needs a full reset, after which the colours still wanted are sent
// again, even an unchanged background.
const StyleCase kStyleCases[] = {
    {"same attribute", ColourDepth::kSixteen, 0x1E, 0x1E, "x"},
    {"new background only", ColourDepth::kSixteen, 0x1F, 0x7F, "<b7>x"},
    {"bright colours are colours", ColourDepth::kSixteen, 0x17, 0x1E, "<f11>x"},
    {"bright as bold on eight colours", ColourDepth::kEight, 0x17, 0x1E, "<B><f3>x"},
    {"bold taken away resets", ColourDepth::kEight, 0x1E, 0x17, "<0><f7><b4>x"},
    {"blink added", ColourDepth::kSixteen, 0x1E, 0x9E, "<K>x"},
    {"light background is reverse video", ColourDepth::kNone, 0x07, 0x70, "<R>x"},
    {"reverse taken away resets", ColourDepth::kNone, 0x70, 0x0F, "<0><B>x"},
};

TEST(PainterStyle, ChangesOnlyWhatTheNextCellNeeds) {
  for (const StyleCase& c : kStyleCases) {
    Screen screen;
    ScreenPainter painter(readable_controls(), c.depth);
    screen.set_attribute(c.before);
    // Filling the whole screen makes the last cell painted leave the terminal in `before`, which
    // is the state the next paint starts from.
    screen.write_glyphs(std::string(80 * 25, ' '));
    screen.goto_xy(1, 1);
    painter.paint(screen);
    screen.set_attribute(c.after);
    screen.write_glyphs("x");
    // The cursor is already here once the x is drawn, so no move gets into the expected string.
    screen.goto_xy(2, 1);
    EXPECT_EQ(painter.paint(screen), c.sent) << c.name;
  }
}

TEST_F(Painter, AfterANoticeOrForgetTheWholeScreenIsPaintedAgain) {
  painter.paint(screen);
  EXPECT_EQ(painter.notice("Too small"), "<0><C>Too small");
  // The screen's cells have not changed since the first paint, so comparing them alone would send
  // nothing and leave the notice standing.
  EXPECT_TRUE(painter.paint(screen).starts_with("<0><C><f7><b0>"));
  painter.forget();
  EXPECT_TRUE(painter.paint(screen).starts_with("<0><C><f7><b0>"));
}

}  // namespace
