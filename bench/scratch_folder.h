#pragma once

#include <filesystem>
#include <string>

// A folder of a bench program's own under the system's temporary directory,
// rolvane_NAME_PID, made at once and removed with all it holds when the
// object goes, or when the program ends by an exception no one catches: a
// run that fails must not leave a database of hundreds of megabytes behind.
// A child process forked from the program never removes its parent's.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A place in the folder.
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
