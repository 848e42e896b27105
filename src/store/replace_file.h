#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/record_file.h"

// The one way a whole file (a report, an export, a database's new files)
// takes the place of the one before it: written in full under a temporary
// name beside it, forced to the device, renamed over it, the directory
// forced. Until the rename the old file is untouched; a failure or a kill at
// any step leaves it whole, and at worst the temporary, which the next
// replacement of the same file removes before it begins.

// The temporary of the file `name`: always the same one, so that a run cut
// short leaves one leftover for the next run to take over, not a new one
// each time.
std::string temporary_name_of(const std::string& name);

// A new file under a temporary name in `directory`, written through `fs`.
// Removed when destroyed, unless it was put in place or handed over.
class FileBeside {
 public:
  // `directory` must outlive it.
  FileBeside(FileSystem& fs, const DatabaseDirectory& directory, std::string temporary_name);
  ~FileBeside();
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;

  // Removes what an earlier run left under the temporary name and makes it
  // anew, empty, with `permissions` (0: a new file's own).
  [[nodiscard]] std::error_code create(unsigned permissions = 0);
  RecordFile& file() { return file_; }
  const std::string& name() const { return name_; }

  // Adds `bytes` at the end of what was appended so far.
  [[nodiscard]] std::error_code append(std::span<const std::uint8_t> bytes);
  // Forces the contents to the device and closes the file.
  [[nodiscard]] std::error_code force();
  // Forces it, renames it over `name` and forces the directory. On a
  // failure the temporary goes and `name` keeps what it had; once renamed
  // it is in place, and a directory that could not be forced is no
  // failure.
  [[nodiscard]] std::error_code put_in_place(const std::string& name);
  // From now on whoever renames it owns it: it is no longer removed.
  void hand_over() { owned_ = false; }
  void discard();

 private:
  FileSystem& fs_;
  const DatabaseDirectory& directory_;
  std::string name_;
  RecordFile file_;
  std::uint64_t size_ = 0;
  bool owned_ = false;
};

// Writes the file `name` of `directory` anew with what `write` appends to
// the file beside it, given `permissions` (0: a new file's own). The first
// failure, of `write` or of any step, is the answer; then `name` is as it
// was and no temporary is left.
[[nodiscard]] std::error_code replace_file(
    FileSystem& fs, const DatabaseDirectory& directory, const std::string& name,
    unsigned permissions, const std::function<std::error_code(FileBeside&)>& write);
