#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "search/uninitialized_allocator.h"
#include "store/person_layout.h"
#include "store/record_file.h"
#include "store/text_field.h"

// The order of the person index: by surname, then by other names, each as
// text byte by byte; entries of equal names by record, then by the page
// that names the entry and its slot there, so that the order is one
// whatever the number of threads that sort it (a damaged database may name
// one record on several pages).

// Reads persons a and b and answers a value below, equal to or above zero.
int compare_index_entries(const RecordFile& person_file, std::uint32_t a, std::uint32_t b);

// One entry of the index with what the index shows of it, read once from
// its person record.
struct IndexEntry {
  static constexpr std::size_t kKeyBytes = kPersonSurname.size + kPersonOtherNames.size;

  // The surname, then the other names, each in as many bytes as its field
  // with zeros after the text, then zeros to a multiple of eight: compared
  // as one run of bytes, they give the order above.
  std::array<std::uint8_t, (kKeyBytes + 7) / 8 * 8> key;
  std::uint32_t record;
  std::uint16_t header_no;
  std::uint8_t slot;

  // The names' texts end at the key's first zero within their fields: the
  // entry holds no sizes, since every byte of an entry is written, moved
  // and read again hundreds of thousands of times.
  std::string_view surname() const { return key_text(0, kPersonSurname.size); }
  std::string_view other_names() const {
    return key_text(kPersonSurname.size, kPersonOtherNames.size);
  }

 private:
  std::string_view key_text(std::size_t at, std::size_t size) const {
    return field_text({reinterpret_cast<const char*>(key.data()) + at, size});
  }
};

// Entries by the hundred thousand: sized first, then filled.
using IndexEntries = std::vector<IndexEntry, UninitializedAllocator<IndexEntry>>;

// The entry for person record `record`, whose bytes are `person`; its page
// is the header_no the record holds, its slot 0.
IndexEntry index_entry(std::uint32_t record, const std::uint8_t* person);

// Whether a comes before b in index order.
bool index_order_before(const IndexEntry& a, const IndexEntry& b);

// The key's bytes 8 * word to 8 * word + 7 as one number that orders as
// they do.
inline std::uint64_t index_key_word(const IndexEntry& entry, std::size_t word) {
  std::uint64_t value;
  std::memcpy(&value, entry.key.data() + 8 * word, 8);
  return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
}

// Sorts into index order.
void sort_index_entries(std::span<IndexEntry> entries);
