#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "store/field_place.h"

// The last bytes of a record's text fields, tested eight at a time: a field
// a form filled ends in its NUL, so nearly every record of a database
// passes with a few loads, and only one that fails needs each field looked
// at. No load reaches past the record.
class FieldEnds {
 public:
  // `fields` lie within records of `record_size` bytes, at least 8.
  FieldEnds(std::span<const FieldPlace> fields, std::size_t record_size);

  bool all_nul(const std::uint8_t* record) const {
    std::uint64_t seen = 0;
    for (const Word& word : words_) {
      std::uint64_t bytes;
      std::memcpy(&bytes, record + word.offset, sizeof bytes);
      seen |= bytes & word.mask;
    }
    return seen == 0;
  }

 private:
  struct Word {
    std::size_t offset;
    std::uint64_t mask;  // all ones at each field's last byte
  };
  std::vector<Word> words_;
};
