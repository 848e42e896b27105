#pragma once

#include <filesystem>

// While it lives, the process works in `directory`; the working directory
// it had before comes back when it goes, however the test ends.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& directory)
      : kept_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~InDirectory() { std::filesystem::current_path(kept_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path kept_;
};
