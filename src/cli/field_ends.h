#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "store/field_place.h"

// The last bytes of the text fields of records of `RecordSize` bytes,
// tested a word at a time: a field a form filled ends in its NUL, so
// nearly every record of a database passes with one masked load a word
// (22 for a person record, not a byte test a field), and only one that
// fails needs each field looked at. No load reaches past the record.
template <std::size_t RecordSize>
class FieldEnds {
  static constexpr std::size_t kWord = sizeof(std::uint64_t);
  static constexpr std::size_t kWords = RecordSize / kWord;  // the aligned ones
  static constexpr std::size_t kTail = RecordSize - kWord;   // the word ending the record
  static_assert(RecordSize >= kWord);

 public:
  // `fields` lie within the record.
  explicit FieldEnds(std::span<const FieldPlace> fields) {
    std::array<std::array<std::uint8_t, kWord>, kWords + 1> bytes{};
    for (const FieldPlace& field : fields) {
      const std::size_t last = field.end() - 1;
      if (last < kWords * kWord) {
        bytes[last / kWord][last % kWord] = 0xFF;
      } else {
        bytes[kWords].at(last - kTail) = 0xFF;
      }
    }
    for (std::size_t w = 0; w < kWords; ++w) std::memcpy(&masks_[w], bytes[w].data(), kWord);
    std::memcpy(&tail_, bytes[kWords].data(), kWord);
  }

  bool all_nul(const std::uint8_t* record) const {
    std::uint64_t seen = word(record + kTail) & tail_;
    for (std::size_t w = 0; w < kWords; ++w) seen |= word(record + w * kWord) & masks_[w];
    return seen == 0;
  }

 private:
  static std::uint64_t word(const std::uint8_t* bytes) {
    std::uint64_t w;
    std::memcpy(&w, bytes, kWord);
    return w;
  }

  std::array<std::uint64_t, kWords> masks_{};
  std::uint64_t tail_ = 0;  // all ones at each field's last byte
};
