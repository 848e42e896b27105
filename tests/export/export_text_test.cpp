#include "export/export_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {
struct TrimCase {
  std::string_view text;
  std::string_view kept;
};

// Padding of every length around a word's worth, on either side and in
// the middle, where it stays.
const TrimCase kTrimCases[] = {
    {"", ""},
    {" ", ""},
    {"        ", ""},
    {"                     ", ""},
    {"HARRIS", "HARRIS"},
    {"HARRIS               ", "HARRIS"},
    {"HARRIS  ", "HARRIS"},
    {"ABCDEFGH        ", "ABCDEFGH"},
    {"A               ", "A"},
    {"  Mary Ann        x", "Mary Ann        x"},
    {"Mary        Ann         ", "Mary        Ann"},
    {"        Smith", "Smith"},
    {"   x   ", "x"},
};

TEST(ExportText, TrimmedDropsThePaddingOnEitherSideOnly) {
  for (const TrimCase& c : kTrimCases) {
    EXPECT_EQ(trimmed(c.text), c.kept) << '[' << c.text << ']';
  }
}
}  // namespace
