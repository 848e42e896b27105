/*
 * Opens the two files of a database directory for reading and stops at the first obstacle: the
 * directory itself, a change cut short, the header file, then the person file.
 * open_read_only_database goes further: it refuses sizes that cannot be turned into record counts,
 * and only then derives the counts and hands the open files over.
 */
#include "store/read_only_database.h"

#include <filesystem>
#include <system_error>

#include "store/database_file.h"
#include "store/database_rewrite.h"
#include "store/header_layout.h"
#include "store/person_layout.h"
#include "store/rollback_journal.h"

namespace {
// The file is named as the directory holds it, also where a switch cut
// short has it read from the new file beside it.
bool open_file(const std::string& path, RecordFile& file, std::string& name, ReadFailure& failure) {
  name = std::filesystem::path(resolve_database_path(path)).filename().string();
  std::error_code error;
  file = RecordFile::open(path_as_recovered(path), RecordFile::Mode::read_only, error);
  if (!file.is_open()) failure = {error, name};
  return file.is_open();
}

// An empty file name means the fault lies with the directory, so the system's message stands
// alone.
std::string failure_text(const ReadFailure& failure) {
  if (failure.file.empty()) return failure.error.message();
  return "cannot open " + failure.file + ": " + failure.error.message();
}

bool countable(const RecordFile& file, const std::string& name, std::size_t record_size,
               std::uint64_t most, std::string& failure) {
  // The remainder is tested first because the division below rounds down: a person file of 171
  // bytes would otherwise pass as one record.
  if (file.size() % record_size != 0) {
    failure = name + " is not a whole number of records (see 'rolvane check')";
  } else if (file.size() / record_size > most) {
    failure = name + " holds more records than can be numbered (see 'rolvane check')";
  } else {
    return true;
  }
  return false;
}
}  // namespace

std::optional<DatabaseFiles> open_database_files(const std::string& directory,
                                                 ReadFailure& failure) {
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) {
    // `ec` stays clear when the path exists but is something other than a directory, so an error
    // is supplied for that case.
    failure = {ec ? ec : std::make_error_code(std::errc::not_a_directory), ""};
    return std::nullopt;
  }
  if (change_cut_short(directory)) {
    failure = {change_cut_short_error(), ""};
    return std::nullopt;
  }
  DatabaseFiles files;
  // The person file is not tried once the header file has failed, so `failure` keeps the first
  // cause.
  if (!open_file(header_file_path(directory), files.header_file, files.header_name, failure) ||
      !open_file(person_file_path(directory), files.person_file, files.person_name, failure)) {
    return std::nullopt;
  }
  return files;
}

std::optional<DatabaseFiles> open_database_files(const std::string& directory,
                                                 std::string& failure) {
  ReadFailure why;
  std::optional<DatabaseFiles> files = open_database_files(directory, why);
  // `failure` is written only when opening failed; after success it still holds what the caller
  // had in it.
  if (!files) failure = failure_text(why);
  return files;
}

std::optional<OpenDatabase> open_read_only_database(const std::string& directory,
                                                    std::string& failure) {
  std::optional<DatabaseFiles> files = open_database_files(directory, failure);
  if (!files ||
      !countable(files->header_file, files->header_name, kHeaderRecordSize, kMaxHeaderCount,
                 failure) ||
      !countable(files->person_file, files->person_name, kPersonRecordSize, kMaxPersonCount,
                 failure)) {
    return std::nullopt;
  }
  OpenDatabase db;
  // The counts are taken before the moves below, since a moved-from RecordFile is closed and
  // reports size 0. The narrowing relies on the limits passed to countable fitting these types.
  db.header_count = static_cast<std::uint16_t>(files->header_file.size() / kHeaderRecordSize);
  db.person_count = static_cast<std::uint32_t>(files->person_file.size() / kPersonRecordSize);
  db.header_file = std::move(files->header_file);
  db.person_file = std::move(files->person_file);
  return db;
}
