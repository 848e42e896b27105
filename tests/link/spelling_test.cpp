#include "link/spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {
// Two spellings, and whether they are as near as a test asks.
struct Case {
  const char* a;
  const char* b;
  bool apart;
};

TEST(OneLetterApart, PutInLeftOutMisreadOrSwapped) {
  const Case cases[] = {
      {"SMITH", "SMITEH", true}, {"SMITEH", "SMITH", true},  {"SMITH", "SMYTH", true},
      {"SMITH", "SMTIH", true},  {"SMITH", "MITH", true},    {"SMITH", "SMIT", true},
      {"SMITH", "SMITH", true},  {"SMITH", "SMYTHE", false}, {"SMITH", "SNYTH", false},
      {"SMITH", "HTIMS", false}, {"SMITH", "SM", false},     {"", "A", true},
      {"KING", "KIIG", true},    {"ABCD", "BADC", false},
  };
  for (const Case& c : cases) EXPECT_EQ(one_letter_apart(c.a, c.b), c.apart) << c.a << " " << c.b;
}

TEST(TwoLettersApart, UpToTwoSlipsOfAnyKind) {
  const Case cases[] = {
      {"SCOTT", "SCOTED", true},
      {"SCOTED", "SCOTT", true},
      {"FETEE", "FETID", true},
      {"TAYMOR", "TAYLOER", true},
      {"LUKEVER", "LUKETEER", true},
      {"SMITH", "SMITH", true},
      {"SMITH", "SMYTH", true},
      {"SMITH", "MSITHE", true},
      {"SMITH", "MSIHTE", false},
      {"SMITH", "SMITHSON", false},
      {"SMITH", "SMI", true},
      {"SMITH", "SM", false},
      {"ABCDEF", "BADCFE", false},
      {"TURNER", "TANNER", true},
      {"TURNER", "TANNOR", false},
      {"", "AB", true},
      {"", "ABC", false},
  };
  for (const Case& c : cases) EXPECT_EQ(two_letters_apart(c.a, c.b), c.apart) << c.a << " " << c.b;
  // A text longer than any name is not read past its end, and is near none.
  const std::string long_text(100, 'A');
  EXPECT_FALSE(two_letters_apart(long_text, long_text));
}

TEST(JaroWinkler, TheMeasuresPublishedExamplesGive) {
  EXPECT_NEAR(jaro_winkler("MARTHA", "MARHTA"), 0.961, 0.001);
  EXPECT_NEAR(jaro_winkler("DWAYNE", "DUANE"), 0.840, 0.001);
  EXPECT_NEAR(jaro_winkler("DIXON", "DICKSONX"), 0.813, 0.001);
  EXPECT_DOUBLE_EQ(jaro_winkler("", "SMITH"), 0);
  EXPECT_DOUBLE_EQ(jaro_winkler("ABC", "XYZ"), 0);
}

// The measure is of the two texts, not of their order: the linker keeps
// the points of a pair of names once for either order, and each worker
// meets pairs in its own order.
TEST(JaroWinkler, EitherOrderGivesTheSameMeasure) {
  const std::pair<const char*, const char*> cases[] = {
      {"DIXON", "DICKSONX"},    {"DWAYNE", "DUANE"}, {"JON", "JOHNATHAN"}, {"ABCA", "BAAC"},
      {"CATHARINE", "KATHRYN"}, {"AABAB", "BBAAAA"}, {"MARTHA", "MARHTA"}, {"A", "BCDEFGA"},
  };
  for (const auto& [a, b] : cases)
    EXPECT_EQ(jaro_winkler(a, b), jaro_winkler(b, a)) << a << " " << b;
}

// Texts longer than the marks kept on the stack are measured alike.
TEST(JaroWinkler, LongTextsAsShortOnes) {
  const std::string a(100, 'A'), b = std::string(99, 'A') + "B";
  EXPECT_NEAR(jaro_winkler(a, b), 1 - 0.6 * (1.0 / 150), 1e-9);
}
}  // namespace
