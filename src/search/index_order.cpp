#include "search/index_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

#include "search/index_sort.h"
#include "store/fixed_records.h"
#include "store/little_endian.h"
#include "store/person_record.h"

namespace {
constexpr std::size_t kSurnameBytes = kPersonSurname.size;

int compare_keys(const IndexEntry& a, const IndexEntry& b) {
  for (std::size_t word = 0; word < a.key.size() / 8; ++word) {
    const std::uint64_t x = index_key_word(a, word);
    const std::uint64_t y = index_key_word(b, word);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Where the first zero among the `Size` bytes from `bytes` lies, or Size
// when there is none, found eight bytes at a time: a field of the index's
// key is a few words, too short to pay for the call of a search routine.
template <std::size_t Size>
std::size_t first_zero(const std::uint8_t* bytes) {
  constexpr std::uint64_t kLows = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  for (std::size_t at = 0; at < Size; at += 8) {
    const std::size_t count = std::min<std::size_t>(8, Size - at);
    std::uint64_t word = ~std::uint64_t{0};
    std::memcpy(&word, bytes + at, count);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // The high bit of each zero byte, and perhaps of bytes after one; the
    // bytes past the field were left all ones.
    const std::uint64_t zeros = (word - kLows) & ~word & kHighs;
    if (zeros != 0) return at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
  }
  return Size;
}

// Puts a field's text into the key with zeros after it, as fixed_text
// does, straight from the record's bytes. The index makes a key for every
// entry of the report: the field's size is fixed here so that the copy is
// a few moves, and the forms' fields end in a NUL after their spaces, so
// that few zeros follow.
template <std::size_t Size>
void key_field(std::uint8_t* key, const std::uint8_t* field) {
  std::memcpy(key, field, Size);
  std::fill(key + first_zero<Size>(key), key + Size, 0);
}

IndexEntry read_entry(const RecordFile& person_file, std::uint32_t n) {
  PersonBytes bytes;
  // What cannot be read sorts as zeros: the order is only of the report.
  (void)read_clamped_record(person_file, n, bytes);
  return index_entry(n, bytes.data());
}
}  // namespace

IndexEntry index_entry(std::uint32_t record, const std::uint8_t* person) {
  IndexEntry entry{};
  key_field<kSurnameBytes>(entry.key.data(), person + kPersonSurname.offset);
  key_field<kPersonOtherNames.size>(entry.key.data() + kSurnameBytes,
                                    person + kPersonOtherNames.offset);
  entry.record = record;
  entry.header_no = get_u16(person + kPersonHeaderNo.offset);
  return entry;
}

bool index_order_before(const IndexEntry& a, const IndexEntry& b) {
  const int c = compare_keys(a, b);
  if (c != 0) return c < 0;
  return std::tie(a.record, a.header_no, a.slot) < std::tie(b.record, b.header_no, b.slot);
}

int compare_index_entries(const RecordFile& person_file, std::uint32_t a, std::uint32_t b) {
  return compare_keys(read_entry(person_file, a), read_entry(person_file, b));
}

void sort_index_entries(std::span<IndexEntry> entries) {
  IndexSorter().sort(entries);
}
