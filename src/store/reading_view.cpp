#include "store/reading_view.h"

#include "store/file_system.h"

ReadingView::ReadingView(const RecordFile& file) : file_(file) {
  if (file.mapped_ != nullptr || !file.is_open() || file.size() == 0) return;
  std::span<const std::uint8_t> bytes;
  if (file.file_system().map(file, bytes)) return;
  mapping_ = bytes;
  file.mapped_ = bytes.data();
  file.mapped_size_ = bytes.size();
}

ReadingView::~ReadingView() {
  if (mapping_.empty()) return;
  file_.mapped_ = nullptr;
  file_.mapped_size_ = 0;
  // An unmapping the system refuses costs address space, never a byte of
  // the file: nothing is left to do about it here.
  (void)file_.file_system().unmap(mapping_);
}
