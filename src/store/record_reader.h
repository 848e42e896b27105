#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

#include "store/record_file.h"

// Reads the records of a file through a buffer, so that a pass over a large
// database costs one system call a block rather than one a record. Numbers
// are clamped the way the record files clamp them: past the last record the
// last one is read, below 1 record 1, and a file without records reads as
// zeros. The file must not change while the reader is in use.
class RecordReader {
 public:
  enum class Pattern {
    // Mostly rising record numbers, perhaps with gaps: a miss a little
    // beyond the buffer fills a whole block.
    in_order,
    // Numbers in no order, as the found pages in census order: a miss reads
    // only what was asked for, since a block read ahead would go to waste.
    scattered,
  };

  RecordReader(const RecordFile& file, std::size_t record_size,
               Pattern pattern = Pattern::in_order);

  std::uint64_t count() const { return count_; }

  // The bytes of record n, valid until the next call. `run` says how many
  // records from n on the caller is about to read: a miss reads at least
  // those. Reading in order, a miss less than a block beyond the buffer
  // fills a whole block, so that a pass in record order streams even when it
  // skips records; a jump elsewhere reads only what was asked for. While a
  // ReadingView of the file is open the bytes come straight from it.
  const std::uint8_t* record(std::uint64_t n, std::uint64_t run = 1);

  // Asks the processor to bring records n to n + run - 1 into its caches
  // before they are read, so that the reads of many short runs scattered
  // over a large file wait for memory together rather than one after
  // another. Only records that come straight from a view are fetched so;
  // the others are read into the buffer when asked for.
  void prefetch(std::uint64_t n, std::uint64_t run) const;

  // Why the first read that failed failed (what it could not read was
  // handed out as zeros); no error while every read succeeded.
  std::error_code error() const { return error_; }

 private:
  void fill(std::uint64_t first, std::uint64_t records);

  const RecordFile& file_;
  std::size_t record_size_;
  std::uint64_t count_;
  std::uint64_t block_records_;  // 1 when scattered
  std::vector<std::uint8_t> buffer_;
  std::uint64_t first_ = 1;  // the record at the start of the buffer
  std::uint64_t held_ = 0;   // how many records the buffer holds
  std::error_code error_;
};
