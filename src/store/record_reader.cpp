/*
 * Serves record pointers from an open view if there is one, else from a single buffer holding
 * records first_ to first_ + held_ - 1. The record count is fixed at construction, and a miss
 * replaces the buffer's contents.
 */
#include "store/record_reader.h"

#include <algorithm>
#include <span>

namespace {
// About a megabyte: large enough that the system calls vanish beside the
// copying, small enough to stay in the processor's caches.
constexpr std::size_t kBlockBytes = 1 << 20;
constexpr std::size_t kCacheLine = 64;
}  // namespace

// With 170-byte records a block is 6168 of them; a record larger than a block still counts as one.
RecordReader::RecordReader(const RecordFile& file, std::size_t record_size, Pattern pattern)
    : file_(file),
      record_size_(record_size),
      count_(file.size() / record_size),
      block_records_(
          pattern == Pattern::scattered ? 1 : std::max<std::size_t>(kBlockBytes / record_size, 1)) {
}

const std::uint8_t* RecordReader::record(std::uint64_t n, std::uint64_t run) {
  if (count_ == 0) {
    buffer_.assign(record_size_, 0);
    return buffer_.data();
  }
  n = std::clamp<std::uint64_t>(n, 1, count_);
  const auto in_memory = file_.mapped((n - 1) * record_size_, record_size_);
  if (!in_memory.empty()) return in_memory.data();
  if (n < first_ || n >= first_ + held_) {
    // Holding records 1 to 6168, a request for 6200 reads a block, while one for 20000 reads just
    // `run`. Initially held_ is 0 and first_ is 1, so a start near record 1 streams.
    const bool streaming = n >= first_ + held_ && n < first_ + held_ + block_records_;
    fill(n, std::max(run, streaming ? block_records_ : 1));
  }
  return buffer_.data() + (n - first_) * record_size_;
}

void RecordReader::prefetch(std::uint64_t n, std::uint64_t run) const {
  if (count_ == 0 || n == 0 || n > count_) return;
  // Trimmed to the last record, because mapped gives nothing for a range that runs past the end.
  const std::uint64_t records = std::min(run, count_ - n + 1);
  const auto in_memory = file_.mapped((n - 1) * record_size_, records * record_size_);
  for (std::size_t at = 0; at < in_memory.size(); at += kCacheLine) {
    __builtin_prefetch(in_memory.data() + at);
  }
}

void RecordReader::fill(std::uint64_t first, std::uint64_t records) {
  records = std::min(records, count_ - first + 1);
  const std::size_t bytes = records * record_size_;
  if (buffer_.size() < bytes) buffer_.resize(bytes);
  const std::error_code error =
      file_.read_at((first - 1) * record_size_, std::span(buffer_).first(bytes));
  // Only the first error is kept. The records count as held even after a failure, so their zeros
  // are served without another read.
  if (!error_) error_ = error;
  first_ = first;
  held_ = records;
}
