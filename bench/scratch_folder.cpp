#include "scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Made {
  fs::path path;
  pid_t owner;
};

void remove_if_own(const Made& made) {
  if (made.owner != ::getpid()) return;
  std::error_code ignored;
  fs::remove_all(made.path, ignored);
}

// The folders still there, for the terminate handler to remove: an uncaught
// exception ends the program without running destructors.
class MadeFolders {
 public:
  // Made before the first folder, so gone only after the last.
  static MadeFolders& instance() {
    static MadeFolders made;
    return made;
  }

  void add(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    if (!handler_set_) {
      earlier_handler_ = std::set_terminate(&MadeFolders::on_terminate);
      handler_set_ = true;
    }
    folders_.push_back({path, ::getpid()});
  }

  void remove(const fs::path& path) {
    const std::lock_guard lock(mutex_);
    std::erase_if(folders_, [&](const Made& made) { return made.path == path; });
    remove_if_own({path, ::getpid()});
  }

 private:
  [[noreturn]] static void on_terminate() {
    MadeFolders& all = instance();
    // The thread that failed may hold the lock: then the folders are left
    // rather than the program hung.
    if (all.mutex_.try_lock()) {
      for (const Made& made : all.folders_) remove_if_own(made);
      all.mutex_.unlock();
    }
    if (all.earlier_handler_ != nullptr) all.earlier_handler_();
    std::abort();
  }

  std::mutex mutex_;
  std::vector<Made> folders_;
  std::terminate_handler earlier_handler_ = nullptr;
  bool handler_set_ = false;
};
}  // namespace

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(fs::temp_directory_path() / ("rolvane_" + name + "_" + std::to_string(::getpid()))) {
  MadeFolders::instance().add(path_);
  try {
    fs::create_directories(path_);
  } catch (...) {
    MadeFolders::instance().remove(path_);
    throw;
  }
}

ScratchFolder::~ScratchFolder() {
  MadeFolders::instance().remove(path_);
}
