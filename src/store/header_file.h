#pragma once

#include <cstdint>
#include <system_error>

#include "store/header_record.h"
#include "store/record_file.h"

// Reads header record n. Numbers past the last record read the last one and
// 0 reads record 1, so every number yields a header. Read errors are not
// reported; what cannot be read is zero.
HeaderRecord read_header(const RecordFile& header_file, std::uint16_t n);
// The same into `header`, answering why the record could not be read: for
// whoever writes back what was read, who must not write a page that it has
// not seen.
[[nodiscard]] std::error_code read_header(const RecordFile& header_file, std::uint16_t n,
                                          HeaderRecord& header);

// Writes `header` over record n, or, when n is beyond the last record,
// appends it as the record after the last whatever n was; 0 writes record 1.
// Answers why the write failed, if it did; a failed append leaves the file
// as it was. Whoever appends raises the header count.
[[nodiscard]] std::error_code write_header(RecordFile& header_file, std::uint16_t n,
                                           const HeaderRecord& header);
