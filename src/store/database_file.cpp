#include "store/database_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "store/working_directory.h"

namespace fs = std::filesystem;

namespace {

std::string to_lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<fs::path> entry_ignoring_case(const fs::path& directory, const std::string& name) {
  std::optional<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(directory.empty() ? "." : directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path entry = it->path().filename();
    if (equal_ignoring_case(entry.string(), name) && (!found || entry < *found)) found = entry;
  }
  return found;
}

}  // namespace

std::string header_file_path(const std::string& directory) {
  return directory + "/" + kHeaderFileName;
}

std::string person_file_path(const std::string& directory) {
  return directory + "/" + kPersonFileName;
}

std::string resolve_database_path(const std::string& path) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return path;
  const fs::path given(path);
  const std::string name = given.filename().string();
  const auto match = entry_ignoring_case(given.parent_path(), name);
  return (given.parent_path() / match.value_or(to_lower_ascii(name))).string();
}

OpenedFile open_database_file(const std::string& path) {
  OpenedFile result{FileOpenOutcome::failed, {}, resolve_database_path(path)};
  std::error_code error;
  result.file = RecordFile::open(result.path, RecordFile::Mode::read_write, error);
  if (result.file.is_open()) {
    result.outcome = FileOpenOutcome::opened;
  } else if (error == std::errc::no_such_file_or_directory) {
    result.file = RecordFile::open(result.path, RecordFile::Mode::create_new, error);
    if (result.file.is_open()) result.outcome = FileOpenOutcome::created;
  }
  return result;
}
