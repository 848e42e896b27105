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
// What the order looks at in one header.
struct ResultKey {
  std::array<std::uint8_t, kHeaderYear.size> year;
  std::array<std::uint8_t, kHeaderState.size> state;
  std::array<std::uint8_t, kHeaderCounty.size> county;
  std::int16_t page_no;
  std::int16_t family_no;
  std::uint16_t record;
};

ResultKey result_key(const std::uint8_t* header, std::uint16_t record) {
  return {fixed_text<kHeaderYear.size>(record_text(header, kHeaderYear)),
          fixed_text<kHeaderState.size>(record_text(header, kHeaderState)),
          fixed_text<kHeaderCounty.size>(record_text(header, kHeaderCounty)),
          leading_number(record_text(header, kHeaderPrintedPageNo)),
          leading_number(record_text(header, kHeaderFamilyNo)),
          record};
}

template <std::size_t N>
int compare_text(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b) {
  return std::memcmp(a.data(), b.data(), N);
}

int compare_number(std::int16_t a, std::int16_t b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int compare_keys(const ResultKey& a, const ResultKey& b) {
  if (int c = compare_text(a.year, b.year)) return c;
  if (int c = compare_text(a.state, b.state)) return c;
  if (int c = compare_text(a.county, b.county)) return c;
  if (int c = compare_number(a.page_no, b.page_no)) return c;
  return compare_number(a.family_no, b.family_no);
}

ResultKey read_key(const RecordFile& header_file, std::uint16_t n) {
  HeaderBytes bytes;
  // What cannot be read sorts as zeros: the order is only of the results.
  (void)read_clamped_record(header_file, n, bytes);
  return result_key(bytes.data(), n);
}
}  // namespace

int compare_result_headers(const RecordFile& header_file, std::uint16_t a, std::uint16_t b) {
  return compare_keys(read_key(header_file, a), read_key(header_file, b));
}

void sort_results(const RecordFile& header_file, std::span<std::uint16_t> results) {
  RecordReader headers(header_file, kHeaderRecordSize);
  std::vector<ResultKey> keys;
  keys.reserve(results.size());
  for (std::uint16_t n : results) keys.push_back(result_key(headers.record(n), n));
  std::sort(keys.begin(), keys.end(), [](const ResultKey& a, const ResultKey& b) {
    const int c = compare_keys(a, b);
    return c != 0 ? c < 0 : a.record < b.record;
  });
  std::transform(keys.begin(), keys.end(), results.begin(),
                 [](const ResultKey& key) { return key.record; });
}

std::vector<std::uint16_t> result_positions(std::span<const std::uint16_t> results,
                                            std::uint16_t header_count) {
  std::vector<std::uint16_t> positions(std::size_t{header_count} + 1, 0);
  for (std::size_t k = 0; k < results.size(); ++k) {
    positions[results[k]] = static_cast<std::uint16_t>(k);
  }
  return positions;
}
