#include "search/index_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

#include "search/fixed_text.h"
#include "search/index_sort.h"
#include "search/record_text.h"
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

IndexEntry read_entry(const RecordFile& person_file, std::uint32_t n) {
  PersonBytes bytes;
  // What cannot be read sorts as zeros: the order is only of the report.
  (void)read_clamped_record(person_file, n, bytes);
  return index_entry(n, bytes.data());
}
}  // namespace

IndexEntry index_entry(std::uint32_t record, const std::uint8_t* person) {
  IndexEntry entry{};
  const std::string_view surname = record_text(person, kPersonSurname);
  const std::string_view other = record_text(person, kPersonOtherNames);
  const auto surname_key = fixed_text<kSurnameBytes>(surname);
  const auto other_key = fixed_text<kPersonOtherNames.size>(other);
  std::copy(surname_key.begin(), surname_key.end(), entry.key.begin());
  std::copy(other_key.begin(), other_key.end(), entry.key.begin() + kSurnameBytes);
  entry.record = record;
  entry.header_no = get_u16(person + kPersonHeaderNo.offset);
  entry.surname_size = static_cast<std::uint8_t>(surname.size());
  entry.other_names_size = static_cast<std::uint8_t>(other.size());
  return entry;
}

std::uint64_t index_key_word(const IndexEntry& entry, std::size_t word) {
  std::uint64_t value;
  std::memcpy(&value, entry.key.data() + 8 * word, 8);
  return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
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
