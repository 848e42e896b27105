/*
 * Turns record numbers into byte offsets for files of equal-sized records, taking the record size
 * from the length of the caller's buffer.
 */
#include "store/fixed_records.h"

#include <algorithm>

std::uint64_t count_records(const RecordFile& file, std::size_t record_size) {
  return file.size() / record_size;
}

std::error_code read_clamped_record(const RecordFile& file, std::uint64_t n,
                                    std::span<std::uint8_t> out) {
  const std::uint64_t count = count_records(file, out.size());
  // Must come before the clamp, whose bounds would otherwise be 1 and 0.
  if (count == 0) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return {};
  }
  return file.read_at((std::clamp<std::uint64_t>(n, 1, count) - 1) * out.size(), out);
}

std::error_code write_record(RecordFile& file, std::uint64_t n,
                             std::span<const std::uint8_t> data) {
  const std::uint64_t whole = count_records(file, data.size()) * data.size();
  const std::uint64_t offset = (n - 1) * data.size();
  const std::error_code error = file.write(offset, data);
  // With 495-byte records and 1000 bytes, `whole` is 990; a failed overwrite below that cuts
  // nothing.
  if (error && offset >= whole) (void)file.truncate(whole);
  return error;
}
