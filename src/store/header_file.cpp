/*
 * Reads and writes header records by number, bringing any number into the file's range first. A
 * read decodes straight from mapped bytes when there are some, and otherwise goes through a
 * buffer.
 */
#include "store/header_file.h"

#include <algorithm>

#include "store/fixed_records.h"

HeaderRecord read_header(const RecordFile& header_file, std::uint16_t n) {
  HeaderRecord header;
  (void)read_header(header_file, n, header);
  return header;
}

std::error_code read_header(const RecordFile& header_file, std::uint16_t n, HeaderRecord& header) {
  // In a reading view the record is decoded where it lies: a report reads
  // every header of the database.
  const std::uint64_t count = count_records(header_file, kHeaderRecordSize);
  // An empty file gets an empty span and so takes the buffered path, which yields zeros.
  const auto in_view =
      count == 0
          ? std::span<const std::uint8_t>()
          : header_file.mapped((std::clamp<std::uint64_t>(n, 1, count) - 1) * kHeaderRecordSize,
                               kHeaderRecordSize);
  if (!in_view.empty()) {
    header = decode_header(in_view.first<kHeaderRecordSize>());
    return {};
  }
  HeaderBytes bytes;
  const std::error_code error = read_clamped_record(header_file, n, bytes);
  // Decoded even after an error, so `header` is set on every path.
  header = decode_header(bytes);
  return error;
}

std::error_code write_header(RecordFile& header_file, std::uint16_t n, const HeaderRecord& header) {
  const std::uint64_t count = count_records(header_file, kHeaderRecordSize);
  // With 5 records, 9 becomes 6 and 0 becomes 1, so an append never leaves a gap.
  const std::uint64_t position = n > count ? count + 1 : std::max<std::uint64_t>(n, 1);
  return write_record(header_file, position, encode_header(header));
}
