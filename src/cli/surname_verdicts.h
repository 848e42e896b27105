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

  // The key's bytes as three words and the two bytes after them, so that
  // comparing them takes no call; a place fills half a cache line.
  struct Key {
    std::array<std::uint64_t, 3> words;
    std::uint16_t tail;
    bool operator==(const Key&) const = default;
  };
  static_assert(kKey.size == 3 * 8 + 2);
  static Key key_of(const std::uint8_t* person);

  struct alignas(32) Place {
    Key key{};
    bool filled = false;
    Verdict verdict{};
  };
  std::unique_ptr<std::array<Place, kPlaces>> places_;
};
