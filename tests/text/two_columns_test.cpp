/*
 * Checks how a list of texts is wrapped and set in two columns, comparing the whole output with
 * its trailing spaces and line ends.
 */
#include "text/two_columns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string two_columns(const std::vector<std::string>& texts, int width) {
  std::ostringstream out;
  print_two_columns(texts, width, out);
  return out.str();
}

// One output line: both halves padded to the width of 20.
std::string line(const std::string& left, const std::string& right = "") {
  // Neither half may be longer than 20: the subtraction is unsigned and would wrap to a huge
  // count.
  return left + std::string(20 - left.size(), ' ') + "    " + right +
         std::string(20 - right.size(), ' ') + "\r\n";
}

// With five lines the left column takes three, so the odd line goes left.
TEST(PrintTwoColumns, SplitsTheListAboutHalfWay) {
  EXPECT_EQ(two_columns({"A one", "B two", "C three", "D four", "E five"}, 20),
            line("A one", "D four") + line("B two", "E five") + line("C three"));
}

TEST(PrintTwoColumns, WrapsAtSpaceWithIndentedContinuation) {
  EXPECT_EQ(two_columns({"C three four five six seven", "D x"}, 20),
            line("C three four five", "D x") + line("      six seven"));
}

// The 36 letters split as 20, 14 and 2, since the indent takes 6 of the 20 columns.
TEST(PrintTwoColumns, ContinuationLinesNarrowerByTheIndent) {
  EXPECT_EQ(two_columns({"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"}, 20),
            line("ABCDEFGHIJKLMNOPQRST") + line("      UVWXYZABCDEFGH") + line("      IJ"));
}

TEST(PrintTwoColumns, RightColumnNeverStartsWithContinuation) {
  // Half-way is the continuation of B, so the right column starts at C.
  EXPECT_EQ(two_columns({"A one", "B three four five six seven", "C two"}, 20),
            line("A one", "C two") + line("B three four five") + line("      six seven"));
}

// Three lines would split after the second, but the third continues B and no text follows to start
// the right column.
TEST(PrintTwoColumns, ContinuationsToTheEndLeaveRightColumnBlank) {
  EXPECT_EQ(two_columns({"A one", "B three four five six seven"}, 20),
            line("A one") + line("B three four five") + line("      six seven"));
}

TEST(PrintTwoColumns, NoTextsNoLines) {
  EXPECT_EQ(two_columns({}, 20), "");
}

}  // namespace
