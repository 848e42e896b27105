/*
 * Finds the database files by name and opens them. The overload taking a path opens the parent
 * directory and passes on to the one taking a DatabaseDirectory, which tries the modes in turn:
 * read_write first, then read_only if writing was refused, or create_new if there was no such
 * file.
 */
#include "store/database_file.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Only these errors lead to a second try for reading; others, a missing file apart, end as
// `failed`.
bool writing_refused(std::error_code error) {
  return error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
         error == std::errc::operation_not_permitted;
}

// A bare file name has an empty parent path, which becomes "." so that there is a directory to
// open.
std::string parent_of(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

}  // namespace

std::string header_file_path(const std::string& directory) {
  return directory + "/" + kHeaderFileName;
}

std::string person_file_path(const std::string& directory) {
  return directory + "/" + kPersonFileName;
}

std::string resolve_database_path(const std::string& path) {
  std::error_code error;
  const DatabaseDirectory directory = DatabaseDirectory::open(parent_of(path), error);
  const std::string name = fs::path(path).filename().string();
  // Joined to the plain parent_path, not parent_of, so that a bare name comes back without "./"
  // before it. If the directory could not be opened, find_entry yields the name in lower case.
  return (fs::path(path).parent_path() / directory.find_entry(name)).string();
}

OpenedFile open_database_file(const DatabaseDirectory& directory, const std::string& name,
                              FileSystem& fs, bool create_missing) {
  // Starts as `failed`, so the branches below set an outcome only when they have a better one.
  OpenedFile result{FileOpenOutcome::failed, {}, directory.find_entry(name)};
  std::error_code error;
  result.file = fs.open(directory, result.name, RecordFile::Mode::read_write, error);
  if (result.file.is_open()) {
    result.outcome = FileOpenOutcome::opened;
  } else if (writing_refused(error)) {
    result.file = fs.open(directory, result.name, RecordFile::Mode::read_only, error);
    if (result.file.is_open()) result.outcome = FileOpenOutcome::opened_read_only;
  } else if (error == std::errc::no_such_file_or_directory) {
    if (!create_missing) {
      result.outcome = FileOpenOutcome::missing;
      return result;
    }
    result.file = fs.open(directory, result.name, RecordFile::Mode::create_new, error);
    if (result.file.is_open()) result.outcome = FileOpenOutcome::created;
  }
  return result;
}

OpenedFile open_database_file(const std::string& path) {
  std::error_code error;
  const DatabaseDirectory directory = DatabaseDirectory::open(parent_of(path), error);
  OpenedFile opened =
      open_database_file(directory, fs::path(path).filename().string(), real_file_system());
  opened.name = (fs::path(path).parent_path() / opened.name).string();
  return opened;
}
