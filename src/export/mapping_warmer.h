#pragma once

#include <atomic>
#include <thread>

#include "store/record_file.h"

// Brings the pages of a file's mapping (while a ReadingView of it is open)
// into memory on a thread of its own while the caller works on something
// else, so that the readers that follow find them mapped rather than stop
// at each to fault it in. Leaves off where it has got to when destroyed;
// must not outlive the view.
class MappingWarmer {
 public:
  explicit MappingWarmer(const RecordFile& file);
  ~MappingWarmer();
  MappingWarmer(const MappingWarmer&) = delete;
  MappingWarmer& operator=(const MappingWarmer&) = delete;

 private:
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};
