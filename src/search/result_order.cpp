/*
 * Puts found headers into census order by packing each one's sort fields into a 40-byte key, so
 * that sorting need not go back to the records. sort_results builds and sorts the keys, then
 * writes their record numbers back over its input; result_positions turns such a list around, from
 * record number to place.
 */
#include "search/result_order.h"

#include <algorithm>
#include <cstring>

#include "search/fixed_text.h"
#include "search/leading_number.h"
#include "search/record_text.h"
#include "store/fixed_records.h"
#include "store/header_layout.h"
#include "store/header_record.h"
#include "store/record_reader.h"

namespace {
// Where each part of a key lies in its bytes.
constexpr std::size_t kYearAt = 1;
constexpr std::size_t kStateAt = kYearAt + kHeaderYear.size;
constexpr std::size_t kCountyAt = kStateAt + kHeaderState.size;
constexpr std::size_t kPageAt = kCountyAt + kHeaderCounty.size;
constexpr std::size_t kFamilyAt = kPageAt + 2;
constexpr std::size_t kRecordAt = kFamilyAt + 2;
constexpr std::size_t kKeyBytes = 40;
// The record number and the zeros after it fill the last word alone, so
// that headers compare with it left out.
static_assert(kRecordAt == kKeyBytes - 6);

// The field's text with zeros after it, as fixed_text keeps it for sorting.
template <std::size_t N>
void put_text(std::uint8_t* key, const std::uint8_t* header, FieldPlace place) {
  const std::array<std::uint8_t, N> text = fixed_text<N>(record_text(header, place));
  std::memcpy(key, text.data(), N);
}

void put_number(std::uint8_t* key, std::uint16_t value) {
  key[0] = static_cast<std::uint8_t>(value >> 8);
  key[1] = static_cast<std::uint8_t>(value);
}

// Turning over the sign bit puts negative numbers below the others in an unsigned comparison: -1
// becomes 0x7FFF, 0 becomes 0x8000 and 1 becomes 0x8001.
void put_signed(std::uint8_t* key, std::int16_t value) {
  put_number(key, static_cast<std::uint16_t>(static_cast<std::uint16_t>(value) ^ 0x8000U));
}

// The first byte lands in the top bits on any machine, so two words compare just as their eight
// bytes do in order.
std::uint64_t big_end_word(const std::uint8_t* bytes) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 8; ++i) word = word << 8 | bytes[i];
  return word;
}

ResultKey read_key(const RecordFile& header_file, std::uint16_t n) {
  HeaderBytes bytes;
  // What cannot be read sorts as zeros: the order is only of the results.
  (void)read_clamped_record(header_file, n, bytes);
  return {bytes.data(), n};
}
}  // namespace

ResultKey::ResultKey(const std::uint8_t* header, std::uint16_t record, std::uint8_t group) {
  std::array<std::uint8_t, kKeyBytes> bytes{};
  bytes[0] = group;
  put_text<kHeaderYear.size>(bytes.data() + kYearAt, header, kHeaderYear);
  put_text<kHeaderState.size>(bytes.data() + kStateAt, header, kHeaderState);
  put_text<kHeaderCounty.size>(bytes.data() + kCountyAt, header, kHeaderCounty);
  put_signed(bytes.data() + kPageAt, leading_number(record_text(header, kHeaderPrintedPageNo)));
  put_signed(bytes.data() + kFamilyAt, leading_number(record_text(header, kHeaderFamilyNo)));
  put_number(bytes.data() + kRecordAt, record);
  for (std::size_t w = 0; w < words_.size(); ++w) words_[w] = big_end_word(bytes.data() + 8 * w);
}

int ResultKey::compare_headers(const ResultKey& other) const {
  // The last word holds key bytes 32 to 39: family number, record number, four zeros. The mask
  // drops only bits 32 to 47, so the family number still counts.
  constexpr std::uint64_t kRecordBits = std::uint64_t{0xFFFF} << 32;
  for (std::size_t w = 0; w < words_.size(); ++w) {
    const std::uint64_t mask = w + 1 == words_.size() ? ~kRecordBits : ~std::uint64_t{0};
    const std::uint64_t a = words_[w] & mask;
    const std::uint64_t b = other.words_[w] & mask;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

int compare_result_headers(const RecordFile& header_file, std::uint16_t a, std::uint16_t b) {
  return read_key(header_file, a).compare_headers(read_key(header_file, b));
}

void sort_results(const RecordFile& header_file, std::span<std::uint16_t> results) {
  RecordReader headers(header_file, kHeaderRecordSize);
  std::vector<ResultKey> keys;
  keys.reserve(results.size());
  for (std::uint16_t n : results) keys.emplace_back(headers.record(n), n);
  // std::sort is not stable; equal headers keep record number order only because that number ends
  // the key.
  std::sort(keys.begin(), keys.end());
  std::transform(keys.begin(), keys.end(), results.begin(),
                 [](const ResultKey& key) { return key.record(); });
}

std::vector<std::uint16_t> result_positions(std::span<const std::uint16_t> results,
                                            std::uint16_t header_count) {
  // Indexed by record number, hence the extra place for 0; no result may exceed header_count.
  // Results {5, 2} give positions[5] = 0 and positions[2] = 1, so 0 alone does not tell the first
  // result from a header not found.
  std::vector<std::uint16_t> positions(std::size_t{header_count} + 1, 0);
  for (std::size_t k = 0; k < results.size(); ++k) {
    positions[results[k]] = static_cast<std::uint16_t>(k);
  }
  return positions;
}
