#include "store/reading_view.h"

#include <sys/mman.h>

ReadingView::ReadingView(const RecordFile& file) : file_(file) {
  if (file.mapped_ != nullptr || !file.is_open()) return;
  const std::uint64_t size = file.size();
  if (size == 0) return;
  void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, file.fd_, 0);
  if (mapping == MAP_FAILED) return;
  mapping_ = mapping;
  size_ = size;
  file.mapped_ = static_cast<const std::uint8_t*>(mapping);
  file.mapped_size_ = size;
}

ReadingView::~ReadingView() {
  if (mapping_ == nullptr) return;
  file_.mapped_ = nullptr;
  file_.mapped_size_ = 0;
  ::munmap(mapping_, size_);
}
