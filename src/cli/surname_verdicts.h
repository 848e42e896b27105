#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "store/person_layout.h"
#include "store/soundex.h"

// The Soundex code of a person record's surname, as the program computes it.
void surname_code(const std::uint8_t* person, char (&code)[kSoundexSize]);

// What the check concludes from a person record's surname and Soundex code
// fields alone, remembered for the surnames met last: a surname comes back
// entry after entry and page after page, and computing its code costs far
// more than finding it here.
class SurnameVerdicts {
 public:
  struct Verdict {
    bool ditto_mark;   // the surname is a ditto mark
    bool code_stands;  // the stored code is the surname's, or the surname is a mark
  };

  SurnameVerdicts();
  Verdict of(const std::uint8_t* person);

 private:
  // The bytes the verdict follows from: the surname and the code after it.
  static constexpr FieldPlace kKey{kPersonSurname.offset,
                                   kPersonSoundex.end() - kPersonSurname.offset};
  static_assert(kPersonSoundex.offset == kPersonSurname.end());
  static constexpr int kPlaceBits = 11;
  static constexpr std::size_t kPlaces = std::size_t{1} << kPlaceBits;

  // The key's bytes as four words, the last overlapping the third, so that
  // comparing them takes no call.
  using Key = std::array<std::uint64_t, 4>;
  static Key key_of(const std::uint8_t* person);

  struct Place {
    Key key{};
    bool filled = false;
    Verdict verdict{};
  };
  std::unique_ptr<std::array<Place, kPlaces>> places_;
};
