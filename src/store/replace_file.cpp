/*
 * Writes a file's new contents under a temporary name and moves them over the old file in one
 * rename. `replace_file` is the whole path: create, the caller's appends, then force, close and
 * rename. `owned_` says whether the temporary is still this object's to delete, so an early return
 * anywhere cleans up through the destructor.
 */
#include "store/replace_file.h"

#include <utility>

std::string temporary_name_of(const std::string& name) {
  return "." + name + ".part";
}

FileBeside::FileBeside(FileSystem& fs, const DatabaseDirectory& directory,
                       std::string temporary_name)
    : fs_(fs), directory_(directory), name_(std::move(temporary_name)) {}

FileBeside::~FileBeside() {
  if (owned_) discard();
}

std::error_code FileBeside::create(unsigned permissions) {
  if (auto error = fs_.remove(directory_, name_)) return error;
  std::error_code error;
  file_ = fs_.open(directory_, name_, RecordFile::Mode::create_new, error);
  if (!file_.is_open()) return error;
  // Set only after the open succeeded: after a failed create, the destructor has nothing to
  // remove.
  owned_ = true;
  size_ = 0;
  if (permissions != 0) file_.set_permissions(permissions);
  return {};
}

std::error_code FileBeside::append(std::span<const std::uint8_t> bytes) {
  if (auto error = fs_.write(file_, size_, bytes)) return error;
  // Advances only on success: after appends of 100 and 20 bytes the next goes to offset 120, and a
  // failed one leaves the offset where it was.
  size_ += bytes.size();
  return {};
}

std::error_code FileBeside::force() {
  const std::error_code error = fs_.sync(file_);
  file_.close();
  return error;
}

std::error_code FileBeside::put_in_place(const std::string& name) {
  std::error_code error = force();
  if (!error) error = fs_.rename(directory_, name_, name);
  if (error) {
    discard();
    return error;
  }
  owned_ = false;
  // The new file is in place: a directory that cannot be forced only
  // leaves the rename to the system's own time.
  (void)fs_.sync_directory(directory_);
  return {};
}

void FileBeside::discard() {
  file_.close();
  if (owned_) (void)fs_.remove(directory_, name_);
  owned_ = false;
}

std::error_code replace_file(FileSystem& fs, const DatabaseDirectory& directory,
                             const std::string& name, unsigned permissions,
                             const std::function<std::error_code(FileBeside&)>& write) {
  FileBeside beside(fs, directory, temporary_name_of(name));
  if (auto error = beside.create(permissions)) return error;
  if (auto error = write(beside)) return error;
  return beside.put_in_place(name);
}
