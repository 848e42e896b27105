#include "export/mapping_warmer.h"

#include <unistd.h>

#include <cstdint>
#include <span>
#include <system_error>

namespace {
// Reads a byte of every page: the system maps each page read, and those
// around it, from the page cache or the disk.
void touch_pages(std::span<const std::uint8_t> bytes, const std::atomic<bool>& stop) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (std::size_t at = 0; at < bytes.size() && !stop.load(std::memory_order_relaxed); at += page) {
    (void)*static_cast<const volatile std::uint8_t*>(bytes.data() + at);
  }
}
}  // namespace

MappingWarmer::MappingWarmer(const RecordFile& file) {
  const std::span<const std::uint8_t> bytes = file.mapped(0, file.size());
  if (bytes.empty()) return;
  try {
    thread_ = std::thread([this, bytes] { touch_pages(bytes, stop_); });
  } catch (const std::system_error&) {
    // Without a thread the readers fault the pages in themselves.
  }
}

MappingWarmer::~MappingWarmer() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}
