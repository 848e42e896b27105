#include "text/cp437_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every letter code page 437 has in both cases, small then capital.
TEST(Cp437Letters, EveryCasePairChangesBothWays) {
  const char pairs[][2] = {
      {'a', 'A'},       {'z', 'Z'}, {'\x87', '\x80'},  // ç Ç
      {'\x81', '\x9a'},                                // ü Ü
      {'\x82', '\x90'},                                // é É
      {'\x84', '\x8e'},                                // ä Ä
      {'\x86', '\x8f'},                                // å Å
      {'\x91', '\x92'},                                // æ Æ
      {'\x94', '\x99'},                                // ö Ö
      {'\xa4', '\xa5'},                                // ñ Ñ
      {'\xe5', '\xe4'},                                // σ Σ
      {'\xed', '\xe8'},                                // φ Φ
  };
  for (const auto& [small, capital] : pairs) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(small)));
    EXPECT_EQ(cp437_upper(small), capital);
    EXPECT_EQ(cp437_lower(capital), small);
    EXPECT_EQ(cp437_upper(capital), capital);
    EXPECT_EQ(cp437_lower(small), small);
  }
}

// Letters with no partner in code page 437 (à, ß, ÿ, α, Γ, π, µ) and
// other bytes are their own case.
TEST(Cp437Letters, LettersWithoutAPartnerKeepTheirCase) {
  for (char c : std::string("\x85\xe1\x98\xe0\xe2\xe3\xe6 1'-\xb0")) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
    EXPECT_EQ(cp437_upper(c), c);
    EXPECT_EQ(cp437_lower(c), c);
  }
}

TEST(Cp437Letters, FoldsEveryLetterToItsCapitalBaseLetters) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"Smith, John 3", "SMITH, JOHN 3"},
      {"M\x9aller", "MULLER"},  // Müller
      {"Pe\xa4"
       "a",
       "PENA"},  // Peña
      {"\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f",
       "CUEAAAACEEEIIIAA"},  // Ç ü é â ä à å ç ê ë è ï î ì Ä Å
      {"\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a", "EAEAEOOOUUYOU"},  // É æ Æ ô ö ò û ù ÿ Ö Ü
      {"\x9f\xa0\xa1\xa2\xa3\xa4\xa5", "FAIOUNN"},                        // ƒ á í ó ú ñ Ñ
      {"Stra\xe1"
       "e",
       "STRASSE"},                                       // Straße
      {"\xe5\xe4\xed\xe8\xe0", "\xe4\xe4\xe8\xe8\xe0"},  // σ Σ φ Φ α
      {"\xb0\xc9 \xf8", "\xb0\xc9 \xf8"},  // shades, box corners and ° are no letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folded);
    EXPECT_EQ(fold_letters(c.text), c.folded);
  }
}

TEST(Cp437Letters, KnowsWhichTextsHoldAnAccentedLetter) {
  struct Case {
    const char* text;
    bool accented;
  };
  const Case cases[] = {
      {"SMITH", false},    {"smith 2/12", false}, {"M\x9aLLER", true},     {"m\x81ller", true},
      {"GROSS\xe1", true}, {"\xe5\xe4", false},   {"\xc9\xcd\xbb", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(has_accented_letter(c.text), c.accented);
  }
}

}  // namespace
