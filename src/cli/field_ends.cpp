#include "cli/field_ends.h"

#include <algorithm>
#include <array>
#include <map>

FieldEnds::FieldEnds(std::span<const FieldPlace> fields, std::size_t record_size) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  // A byte is tested in its aligned word, or when that would reach past the
  // record, in the word that ends with the record.
  std::map<std::size_t, std::array<std::uint8_t, kWord>> masks;
  for (const FieldPlace& field : fields) {
    const std::size_t last = field.end() - 1;
    const std::size_t offset = std::min(last / kWord * kWord, record_size - kWord);
    masks[offset][last - offset] = 0xFF;
  }
  for (const auto& [offset, bytes] : masks) {
    Word word{offset, 0};
    std::memcpy(&word.mask, bytes.data(), kWord);
    words_.push_back(word);
  }
}
