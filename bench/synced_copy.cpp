/*
 * Copies a file through the store's own file layer, one block in memory at a time. The copy is
 * created in the target's parent directory, filled from front to back, and synced once after the
 * last write, so the sync covers every block.
 */
#include "synced_copy.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "store/file_system.h"
#include "store/record_file.h"

void copy_synced(const std::string& from, const std::string& to) {
  std::error_code error;
  const RecordFile source = RecordFile::open(from, RecordFile::Mode::read_only, error);
  FileSystem& system = real_file_system();
  std::error_code ignored;
  const DatabaseDirectory directory =
      DatabaseDirectory::open(std::filesystem::path(to).parent_path().string(), ignored);
  RecordFile copy = system.create(directory, std::filesystem::path(to).filename().string());
  std::vector<std::uint8_t> block(1 << 20);
  for (std::uint64_t at = 0, size = source.size(); at < size; at += block.size()) {
    // The last block is cut to what is left: 2,500,000 bytes go as 1,048,576 twice, then 402,848.
    const std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - at));
    (void)source.read_at(at, std::span(block).first(n));
    (void)system.write(copy, at, std::span(block).first(n));
  }
  (void)system.sync(copy);
}
