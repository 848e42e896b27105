#include "store/soundex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The five bytes of the code, the NUL at the end included.
std::string code_of(const char* name) {
  char code[kSoundexSize];
  soundex_code(name, code);
  return std::string(code, kSoundexSize);
}

TEST(SoundexCode, CodesNamesByTheTable) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"Robert", "R163"},   {"Rupert", "R163"},    {"Tymczak", "T522"},
      {"Jackson", "J250"},  {"Gutierrez", "G362"}, {"Lee", "L000"},
      {"Ashcraft", "A226"}, {"Schmidt", "S253"},   {"Lloyd", "L430"},
      {"Pfister", "P123"},  {"O'Brien", "O'16"},   {"Van Dyke", "V5 3"},
      {"smith", "S530"},    {"SMITH", "S530"},     {"SMITH               ", "S530"},
      {" SMITH", " 253"},   {"A", "A000"},         {"Casas", "C220"},
      {"Pepper", "P160"},   {"Tutt", "T300"},      {"Smith-Jones", "S53-"},
      {"Ab1c", "A120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(code_of(c.name), std::string(c.code) + '\0');
  }
}

// Accents do not count: a name is coded as its base letters, whatever the
// case it is stored in.
TEST(SoundexCode, CodesAccentedLettersAsTheirBaseLetters) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"M\x9aLLER", "M460"},  // MÜLLER, as MILLER and MUELLER
      {"m\x81ller", "M460"},  // müller
      {"PE\xa5"
       "A",
       "P500"},              // PEÑA
      {"\x90MILE", "E540"},  // ÉMILE: the first letter too
      {"\x92SOP", "A210"},   // ÆSOP: Æ is two letters, AE
      {"STRA\xe1"
       "E",
       "S362"},  // STRAßE: ß is SS
      {"B\x82"
       "ck",
       "B200"},               // Béck
      {"GAR\x87IA", "G620"},  // GARçIA
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(code_of(c.name), std::string(c.code) + '\0');
  }
}

TEST(SoundexCode, BlankNameGivesAnEmptyCode) {
  for (const char* name : {"", " ", "                    "}) {
    SCOPED_TRACE('"' + std::string(name) + '"');
    EXPECT_EQ(code_of(name), std::string("\0"
                                         "000\0",
                                         5));
  }
}

TEST(SoundexCode, ReadsNoMoreThanTwentyCharacters) {
  EXPECT_EQ(code_of("ABCDEFGHIJKLMNOPQRST"), std::string("A123\0", 5));
  // Without a NUL within the 20 characters nothing after them is read: the
  // name ends in spaces that do not count.
  const char unterminated[20] = {'L', 'E', 'E', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                 ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  EXPECT_EQ(code_of(unterminated), std::string("L000\0", 5));
}

}  // namespace
