#include "cli/surname_verdicts.h"

#include <gtest/gtest.h>

#include <string>

#include "store/ditto_mark.h"
#include "store/soundex.h"
#include "support/record_bytes.h"

namespace {
// Far more surnames than the verdicts keep, so that many share a place:
// each verdict must still be its own surname's, with a right code, a
// wrong one, or a ditto mark.
TEST(SurnameVerdicts, EachVerdictIsItsOwnSurnamesAmongManyThatShareAPlace) {
  SurnameVerdicts verdicts;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 10000; ++i) {
      const std::string surname = i % 97 == 0 ? "do." : "N" + std::to_string(i * 7919) + "X";
      char code[kSoundexSize];
      soundex_code(surname.c_str(), code);
      const bool right = i % 3 != 0;
      const std::string record = entry_bytes(2, surname, right ? code : "Z999", "Ann");
      const auto person = reinterpret_cast<const std::uint8_t*>(record.data());
      const SurnameVerdicts::Verdict verdict = verdicts.of(person);
      const bool ditto = is_ditto_mark(surname);
      ASSERT_EQ(verdict.ditto_mark, ditto) << surname;
      ASSERT_EQ(verdict.code_stands, ditto || right) << surname;
    }
  }
}
}  // namespace
