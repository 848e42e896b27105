/*
 * Runs choose_colour_scheme over a table of arguments, terminal abilities and no_color values,
 * then pins the attribute numbers of both schemes, which other console tests compare against as
 * plain numbers.
 */
#include "console/colour_scheme.h"

#include <gtest/gtest.h>

namespace {

struct SchemeCase {
  const char* argument;
  bool terminal_colours;
  // nullptr stands for no value at all; the last two rows of the table show that "1" gives
  // monochrome while an empty string leaves colour on.
  const char* no_color;
  bool mono;
};

TEST(ColourScheme, ChoiceTable) {
  const SchemeCase cases[] = {
      {"", true, nullptr, false},
      {"-mono", true, nullptr, true},
      {"-MONO", true, nullptr, false},  // the comparison is exact
      {"-mono ", true, nullptr, false},
      {"", false, nullptr, true},
      {"", true, "1", true},
      {"", true, "", false},
  };
  for (const auto& c : cases) {
    const ColourScheme s = choose_colour_scheme(c.argument, c.terminal_colours, c.no_color);
    const ColourScheme want = c.mono ? kMonochromeScreen : kColourScreen;
    EXPECT_EQ(s.normal, want.normal) << c.argument << c.terminal_colours;
    EXPECT_EQ(s.hot, want.hot) << c.argument << c.terminal_colours;
  }
  EXPECT_EQ(kMonochromeScreen.normal, 7);
  EXPECT_EQ(kMonochromeScreen.highlight, 14);
  EXPECT_EQ(kMonochromeScreen.box, 112);
  EXPECT_EQ(kMonochromeScreen.hot, 14);
  EXPECT_EQ(kColourScreen.normal, 31);
  EXPECT_EQ(kColourScreen.highlight, 30);
  EXPECT_EQ(kColourScreen.box, 112);
  EXPECT_EQ(kColourScreen.hot, 116);
}

}  // namespace
