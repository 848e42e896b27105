/*
 * Holds a directory as an open descriptor and works on the names in it through the *at calls,
 * relative to that descriptor. Both open and make report a failure by returning an object whose
 * fd_ is -1, with the reason in `error`. The descriptor has one owner: a move leaves -1 behind,
 * and close does nothing for a negative value.
 */
#include "store/database_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "store/working_directory.h"

namespace {

// Changes the ASCII capitals only, whatever the locale: ROL$HEAD.DTA becomes rol$head.dta, and
// other bytes stay as they are.
std::string to_lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Lists the directory through a descriptor of its own, since a listing
// reads and moves the position of the descriptor it is given.
std::optional<std::string> entry_ignoring_case(int directory_fd, const std::string& name) {
  // Fails for a directory that may not be listed, which open holds by O_PATH; find_entry then
  // falls back on the lower-case name.
  const int listing_fd = ::openat(directory_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return std::nullopt;
  DIR* listing = ::fdopendir(listing_fd);
  // On success the DIR owns listing_fd and closedir closes it; only on this path must it be closed
  // by hand.
  if (listing == nullptr) {
    ::close(listing_fd);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string entry_name = entry->d_name;
    // readdir gives entries in no fixed order, so the smallest name is kept: of ROL$HEAD.DTA and
    // Rol$head.dta the first wins, as O sorts before o.
    if (equal_ignoring_case(entry_name, name) && (!found || entry_name < *found)) {
      found = entry_name;
    }
  }
  ::closedir(listing);
  return found;
}

}  // namespace

DatabaseDirectory::~DatabaseDirectory() {
  close();
}

DatabaseDirectory::DatabaseDirectory(DatabaseDirectory&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

DatabaseDirectory& DatabaseDirectory::operator=(DatabaseDirectory&& other) noexcept {
  // Without this test a self-move would close the very descriptor it is meant to keep.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

namespace {
int open_directory(const char* path, int flags) {
  int fd;
  do {
    fd = ::open(path, flags | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}
}  // namespace

DatabaseDirectory DatabaseDirectory::open(const std::string& path, std::error_code& error) {
  // open(2) refuses an empty path, so it stands for the current directory; path_ still keeps the
  // empty text.
  const char* name = path.empty() ? "." : path.c_str();
  int fd = open_directory(name, O_RDONLY);
  // A folder that may be entered but not listed (mode 311) still holds
  // files that can be opened by name: it is held by its place alone, and
  // its files are found by their exact or lower-case names.
  if (fd < 0 && errno == EACCES) fd = open_directory(name, O_PATH);
  error = fd < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
  return DatabaseDirectory(fd, path);
}

DatabaseDirectory DatabaseDirectory::make(const DatabaseDirectory& parent, const std::string& name,
                                          std::error_code& error) {
  if (::mkdirat(parent.fd(), name.c_str(), 0777) != 0) {
    error = std::error_code(errno, std::generic_category());
    return DatabaseDirectory();
  }
  int fd;
  do {
    // O_NOFOLLOW makes this fail if a symbolic link has taken the name since mkdirat.
    fd = ::openat(parent.fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // errno is saved before the new directory is removed, since unlinkat may overwrite it.
    error = std::error_code(errno, std::generic_category());
    parent.remove_empty_subdirectory(name);
    return DatabaseDirectory();
  }
  error.clear();
  return DatabaseDirectory(fd, parent.path() + "/" + name);
}

bool DatabaseDirectory::remove_empty_subdirectory(const std::string& name) const {
  return ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0;
}

bool DatabaseDirectory::has_entry(const std::string& name) const {
  struct stat info;
  return ::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string DatabaseDirectory::find_entry(const std::string& name) const {
  if (has_entry(name)) return name;
  return entry_ignoring_case(fd_, name).value_or(to_lower_ascii(name));
}

bool DatabaseDirectory::gone() const {
  struct stat info;
  // The open descriptor outlives the directory's removal, but its link count then reads 0. A
  // failing fstat, as on a closed object, counts as gone too.
  return ::fstat(fd_, &info) != 0 || info.st_nlink == 0;
}

void DatabaseDirectory::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}
