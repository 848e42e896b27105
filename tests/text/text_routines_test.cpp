#include "text/text_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

namespace {

struct InPlaceCase {
  const char* before;
  const char* after;
};

const char* start_of(const char* text) {
  return text;
}
const char* start_of(std::span<char> field) {
  return field.data();
}

// Runs an in-place routine on a copy of `before` and checks that it answers
// its own buffer.
template <typename Routine>
void expect_in_place(Routine routine, const InPlaceCase& c) {
  char buffer[32];
  std::strcpy(buffer, c.before);
  EXPECT_EQ(start_of(routine(buffer)), buffer);
  EXPECT_STREQ(buffer, c.after) << "from \"" << c.before << "\"";
}

TEST(TextRoutines, TrimRight) {
  for (const InPlaceCase& c :
       {InPlaceCase{"ab  ", "ab"}, {" a b ", " a b"}, {"   ", ""}, {"", ""}, {"x", "x"}}) {
    expect_in_place([](char* text) { return trim_right(text); }, c);
  }
}

TEST(TextRoutines, TrimRightUnlessBlank) {
  for (const InPlaceCase& c : {InPlaceCase{"ab  ", "ab"}, {"   ", "   "}, {"", ""}}) {
    expect_in_place([](std::span<char> field) { return trim_right_unless_blank(field); }, c);
  }
}

TEST(TextRoutines, LeftJustify) {
  for (const InPlaceCase& c : {InPlaceCase{"  ab  ", "ab    "},
                               {" a b", "a b "},
                               {"ab", "ab"},
                               {"    ", "    "},
                               {"", ""}}) {
    expect_in_place([](std::span<char> field) { return left_justify(field); }, c);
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
    expect_in_place([](std::span<char> field) { return capitalize_words(field); }, c);
  }
}

// Code page 437's letters with a capital get it (\x81 ü, \x82 é, \xa4 ñ,
// \x84 ä, \x94 ö, \x86 å, \x87 ç, \x91 æ, \xe5 σ, \xed φ); those without
// (\x85 à, \xe1 ß) stay as they are.
TEST(TextRoutines, UpperCase) {
  const auto upper = [](std::span<char> field) { return upper_case(field); };
  expect_in_place(upper, {"new york 1850 \x81", "NEW YORK 1850 \x9a"});
  expect_in_place(upper, {"\x82\xa4\x84\x94\x86\x87\x91\x85\xe1\xe5\xed",
                          "\x90\xa5\x8e\x99\x8f\x80\x92\x85\xe1\xe4\xe8"});
}

TEST(TextRoutines, FillStringEndsWithNul) {
  char buffer[6] = "xxxxx";
  EXPECT_EQ(fill_string(buffer, 3, '-'), buffer);
  EXPECT_STREQ(buffer, "---");
}

// A damaged field holds no NUL: its text is all of its bytes, and the
// bytes after the field (here "NY") are another field's.
TEST(TextRoutines, AFieldWithoutItsNulEndsAtItsLastByte) {
  struct Case {
    const char* name;
    std::span<char> (*routine)(std::span<char>);
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"left_justify", left_justify, "  essex", "essex  "},
      {"capitalize_words", capitalize_words, "ESSEX  ", "Essex  "},
      {"upper_case", upper_case, "essex  ", "ESSEX  "},
      {"trim_right_unless_blank", trim_right_unless_blank, "essex  ", "essex\0 "},
  };
  for (const Case& c : cases) {
    char bytes[] = "1234567NY";
    std::memcpy(bytes, c.before, 7);
    c.routine(std::span<char>(bytes, 7));
    EXPECT_EQ(std::string(bytes, 9), std::string(c.after, 7) + "NY") << c.name;
  }
  char blank[] = "   NY";
  EXPECT_TRUE(is_blank(std::span<const char>(blank, 3)));
  EXPECT_FALSE(is_blank(std::span<const char>(blank, 4)));
}

TEST(TextRoutines, IsBlank) {
  EXPECT_TRUE(is_blank(std::string_view("")));
  EXPECT_TRUE(is_blank(std::string_view("   ")));
  EXPECT_FALSE(is_blank(std::string_view("  a ")));
  EXPECT_FALSE(is_blank(std::string_view("\t")));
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
