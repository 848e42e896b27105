#include "console/text_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct InPlaceCase {
  const char* before;
  const char* after;
};

// Runs an in-place routine on a copy of `before` and checks that it answers
// its own buffer.
template <typename Routine>
void expect_in_place(Routine routine, const InPlaceCase& c) {
  char buffer[32];
  std::strcpy(buffer, c.before);
  EXPECT_EQ(routine(buffer), buffer);
  EXPECT_STREQ(buffer, c.after) << "from \"" << c.before << "\"";
}

TEST(TextRoutines, TrimRight) {
  for (const InPlaceCase& c :
       {InPlaceCase{"ab  ", "ab"}, {" a b ", " a b"}, {"   ", ""}, {"", ""}, {"x", "x"}}) {
    expect_in_place(trim_right, c);
  }
}

TEST(TextRoutines, TrimRightUnlessBlank) {
  for (const InPlaceCase& c : {InPlaceCase{"ab  ", "ab"}, {"   ", "   "}, {"", ""}}) {
    expect_in_place(trim_right_unless_blank, c);
  }
}

TEST(TextRoutines, LeftJustify) {
  for (const InPlaceCase& c : {InPlaceCase{"  ab  ", "ab    "},
                               {" a b", "a b "},
                               {"ab", "ab"},
                               {"    ", "    "},
                               {"", ""}}) {
    expect_in_place(left_justify, c);
  }
}

TEST(TextRoutines, CapitalizeWords) {
  for (const InPlaceCase& c : {InPlaceCase{"new york", "New York"},
                               {"MARY ANN", "Mary Ann"},
                               {"O'NEIL", "O'neil"},
                               {"st. mary's", "St. Mary's"},
                               {"", ""},
                               {" x  yZ", " X  Yz"},
                               {"\x81X", "\x9ax"},
                               // É Ä Ç -> É ä ç
                               {"\x90\x8e\x80", "\x90\x84\x87"}}) {
    expect_in_place(capitalize_words, c);
  }
}

// Code page 437's letters with a capital get it (\x81 ü, \x82 é, \xa4 ñ,
// \x84 ä, \x94 ö, \x86 å, \x87 ç, \x91 æ); those without (\x85 à, \xe1 ß)
// stay as they are.
TEST(TextRoutines, UpperCase) {
  expect_in_place(upper_case, {"new york 1850 \x81", "NEW YORK 1850 \x9a"});
  expect_in_place(upper_case,
                  {"\x82\xa4\x84\x94\x86\x87\x91\x85\xe1", "\x90\xa5\x8e\x99\x8f\x80\x92\x85\xe1"});
}

TEST(TextRoutines, FillStringEndsWithNul) {
  char buffer[6] = "xxxxx";
  EXPECT_EQ(fill_string(buffer, 3, '-'), buffer);
  EXPECT_STREQ(buffer, "---");
}

TEST(TextRoutines, IsBlank) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank("   "));
  EXPECT_FALSE(is_blank("  a "));
  EXPECT_FALSE(is_blank("\t"));
}

struct SplitCase {
  int width;
  const char* text;
  bool split;
  const char* first;
  const char* rest;
};

TEST(SplitAtWidth, CutsAtLastSpaceInsideTheWidth) {
  const SplitCase cases[] = {
      {10, "ABCDEFGHIJKLMNO", true, "ABCDEFGHIJ", "KLMNO"},
      {10, "Name of every person", true, "Name of", "every person"},
      {10, "ABCDEFGHIJ", false, "unchanged", "ABCDEFGHIJ"},
      // A space at the width itself is not inside the first piece.
      {10, "ABCDEFGHIJ KLM", true, "ABCDEFGHIJ", " KLM"},
      {10, "ABCDEFGHI JKLM", true, "ABCDEFGHI", "JKLM"},
      // A leading space is never a cut.
      {10, " BCDEFGHIJKLM", true, " BCDEFGHIJ", "KLM"},
      {10, "A  DEFGHIJKLM", true, "A ", "DEFGHIJKLM"},
  };
  for (const SplitCase& c : cases) {
    std::string first = "unchanged";
    std::string rest = c.text;
    EXPECT_EQ(split_at_width(c.width, first, rest), c.split) << c.text;
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

}  // namespace
