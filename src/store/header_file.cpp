#include "store/header_file.h"

#include <algorithm>

#include "store/fixed_records.h"

HeaderRecord read_header(const RecordFile& header_file, std::uint16_t n) {
  HeaderBytes bytes;
  (void)read_clamped_record(header_file, n, bytes);
  return decode_header(bytes);
}

std::error_code write_header(RecordFile& header_file, std::uint16_t n, const HeaderRecord& header) {
  const std::uint64_t count = count_records(header_file, kHeaderRecordSize);
  const std::uint64_t position = n > count ? count + 1 : std::max<std::uint64_t>(n, 1);
  return write_record(header_file, position, encode_header(header));
}
