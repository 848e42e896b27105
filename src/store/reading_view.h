#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "store/record_file.h"

// For a long pass that only reads, such as a report of thousands of pages:
// while the view is open, the file's reads are copied from a mapping of the
// whole file into memory (made through the file's FileSystem) rather than
// asked of the system one by one, and its size is its size when the view
// opened. The file must not be written to while a view is open. A file that
// cannot be mapped (an empty one, or when the system refuses) is read as
// before; a second view of a file changes nothing.
class ReadingView {
 public:
  explicit ReadingView(const RecordFile& file);
  ~ReadingView();
  ReadingView(const ReadingView&) = delete;
  ReadingView& operator=(const ReadingView&) = delete;

 private:
  const RecordFile& file_;
  std::span<const std::uint8_t> mapping_;
};
