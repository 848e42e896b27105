#include "export/gedcom_text.h"

#include <gtest/gtest.h>

#include "text/cp437.h"

namespace {
// GEDCOM allows no control code in a text but the tab and the line ends,
// so each of the others is written as the PC showed it.
TEST(GedcomText, EveryControlCodeAsThePcShowsItALineBreakAsASpace) {
  for (int code = 1; code < 0x20; ++code) {
    const std::string typed = "a" + std::string(1, static_cast<char>(code)) + "b";
    std::string expected;
    if (code == '\t') {
      expected = typed;
    } else if (code == '\n' || code == '\r') {
      expected = "a b";
    } else {
      expected = "a" + cp437_to_utf8(typed.substr(1, 1)) + "b";
      EXPECT_GT(expected.size(), 3u) << code;
    }
    EXPECT_EQ(gedcom_text(typed), expected) << code;
  }
  EXPECT_EQ(gedcom_text("DEL\x7F"), "DEL⌂");
  EXPECT_EQ(gedcom_text("\x01\x02"), "☺☻");
  EXPECT_EQ(gedcom_text(std::string_view("M\x9ALLER\0junk", 11)), "MÜLLER");
}
}  // namespace
