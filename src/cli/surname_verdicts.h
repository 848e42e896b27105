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
  // Two places a set, the one filled last first: two surnames whose places
  // meet are both kept rather than put each other out.
  static constexpr int kSetBits = 10;
  static constexpr std::size_t kSets = std::size_t{1} << kSetBits;

  // The key's bytes as three words and the two bytes after them, so that
  // comparing them takes no call; a set fills a cache line.
  struct Place {
    std::array<std::uint64_t, 3> words{};
    std::uint16_t tail = 0;
    bool filled = false;
    Verdict verdict{};

    // Word by word: a comparison of the arrays would be a call.
    bool holds(const Place& key) const {
      return filled && words[0] == key.words[0] && words[1] == key.words[1] &&
             words[2] == key.words[2] && tail == key.tail;
    }
  };
  static_assert(kKey.size == 3 * 8 + 2);
  static_assert(sizeof(Place) == 32);
  static Place key_of(const std::uint8_t* person);

  struct alignas(64) Set {
    std::array<Place, 2> ways;
  };
  std::unique_ptr<std::array<Set, kSets>> sets_;
};
