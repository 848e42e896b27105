/*
 * Finds and removes folders in which a rewrite left only its new files. Each subdirectory of the
 * parent is judged by its complete listing, then by its lock, and only then emptied and removed. A
 * folder that fails a step is passed over and left out of the answer, and the search goes on with
 * the next.
 */
#include "store/unfinished_database.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "store/database_lock.h"
#include "store/database_rewrite.h"
#include "store/working_directory.h"

namespace {
constexpr std::array<std::string_view, 2> kNewFiles = {kNewHeaderFileName, kNewPersonFileName};

// The names in `directory` but "." and ".."; nothing when it cannot be
// listed.
std::optional<std::vector<std::string>> entries_of(const DatabaseDirectory& directory) {
  // Opens a descriptor of its own, because `fdopendir` takes it over and `closedir` closes it; the
  // one in `directory` must stay open. Only when `fdopendir` fails is it still ours to close.
  const int fd = ::openat(directory.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (listing == nullptr) {
    if (fd >= 0) ::close(fd);
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

bool remove_unfinished(FileSystem& fs, const DatabaseDirectory& parent, const std::string& name) {
  std::error_code error;
  const DatabaseDirectory folder = DatabaseDirectory::open(parent.path() + "/" + name, error);
  if (!folder.is_open() || !holds_only_unfinished_database(folder) ||
      lock_database(folder) == DatabaseLock::held_elsewhere) {
    return false;
  }
  for (const std::string_view file : kNewFiles) {
    if (fs.remove(folder, std::string(file))) return false;
  }
  // Takes only an empty folder, so a file that appeared after the listing keeps the folder in
  // place.
  if (!parent.remove_empty_subdirectory(name)) return false;
  (void)fs.sync_directory(parent);
  return true;
}
}  // namespace

bool holds_only_unfinished_database(const DatabaseDirectory& folder) {
  const std::optional<std::vector<std::string>> names = entries_of(folder);
  // The test for empty is needed because `all_of` is true of an empty list, and an empty folder
  // would otherwise count as unfinished.
  return names && !names->empty() && std::all_of(names->begin(), names->end(), [](auto& name) {
           return std::find(kNewFiles.begin(), kNewFiles.end(), name) != kNewFiles.end();
         });
}

std::vector<std::string> remove_unfinished_databases(FileSystem& fs,
                                                     const DatabaseDirectory& parent) {
  std::vector<std::string> removed;
  const auto names = list_subdirectories(parent.path());
  for (const std::string& name : names.value_or(std::vector<std::string>{})) {
    if (remove_unfinished(fs, parent, name)) removed.push_back(name);
  }
  return removed;
}
