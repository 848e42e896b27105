#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <system_error>

#include "store/record_file.h"

// Record numbering shared by the header and the person file: record n
// (counted from 1) lies at byte (n - 1) * record size; there is no file
// header and no hole.

// The number of whole records in the file: its size divided by the record
// size, rounded down.
std::uint64_t count_records(const RecordFile& file, std::size_t record_size);

// Reads record n into `out` (one record long). Beyond the last record the
// last one is read, below 1 record 1; a file without records reads as
// zeros. Answers why the record could not be read, if it could not.
[[nodiscard]] std::error_code read_clamped_record(const RecordFile& file, std::uint64_t n,
                                                  std::span<std::uint8_t> out);

// Writes `data` (one record long) as record n, n >= 1. An append that fails
// cuts the file back to the whole records it held before, so that a full
// disk never leaves a part of a record at its end.
[[nodiscard]] std::error_code write_record(RecordFile& file, std::uint64_t n,
                                           std::span<const std::uint8_t> data);
