#include "store/database_rewrite.h"

#include <array>
#include <filesystem>

#include "store/database_file.h"

namespace {

// Each new file and the old file it replaces. The old files are found as
// any open finds them, ignoring case, so that each new file replaces the
// very file the database was read from.
struct Replacement {
  const char* new_name;
  std::string old_name;
};

std::array<Replacement, 2> replacements(const DatabaseDirectory& directory) {
  return {{{kNewHeaderFileName, directory.find_entry(kHeaderFileName)},
           {kNewPersonFileName, directory.find_entry(kPersonFileName)}}};
}

// Renames each new file still there over its old file.
bool finish_switch(const DatabaseDirectory& directory, FileSystem& fs) {
  // The marker must be on the device before the first old file goes: a
  // crash after one rename must still find it.
  if (fs.sync_directory(directory)) return false;
  for (const Replacement& r : replacements(directory)) {
    if (directory.has_entry(r.new_name) && fs.rename(directory, r.new_name, r.old_name)) {
      return false;
    }
  }
  if (fs.sync_directory(directory)) return false;
  // A marker left behind does no harm: with no new file beside it, the next
  // recovery only removes it.
  if (!fs.remove(directory, kNewFilesReadyName)) (void)fs.sync_directory(directory);
  return true;
}

}  // namespace

bool recover_interrupted_rewrite(const DatabaseDirectory& directory, FileSystem& fs) {
  if (directory.has_entry(kNewFilesReadyName)) return finish_switch(directory, fs);
  // Without the marker, new files are the unfinished work of a rewrite that
  // never reached its switch; the old files are whole.
  // One that cannot be removed is removed by a later recovery.
  for (const char* name : {kNewHeaderFileName, kNewPersonFileName}) {
    if (directory.has_entry(name)) (void)fs.remove(directory, name);
  }
  return true;
}

std::string entry_as_recovered(const DatabaseDirectory& directory, const std::string& entry) {
  if (!directory.has_entry(kNewFilesReadyName)) return entry;
  for (const Replacement& r : replacements(directory)) {
    if (r.old_name == entry && directory.has_entry(r.new_name)) return r.new_name;
  }
  return entry;
}

std::string path_as_recovered(const std::string& database_file_path) {
  const std::filesystem::path path(resolve_database_path(database_file_path));
  std::error_code error;
  const DatabaseDirectory directory = DatabaseDirectory::open(database_directory(path), error);
  if (!directory.is_open()) return path.string();
  return (path.parent_path() / entry_as_recovered(directory, path.filename())).string();
}

std::string database_directory(const std::string& database_file_path) {
  const std::filesystem::path directory = std::filesystem::path(database_file_path).parent_path();
  return directory.empty() ? "." : directory.string();
}

DatabaseRewrite::DatabaseRewrite(const DatabaseDirectory& directory, FileSystem& fs)
    : directory_(directory),
      fs_(fs),
      new_header_(fs, directory, kNewHeaderFileName),
      new_person_(fs, directory, kNewPersonFileName) {}

bool DatabaseRewrite::begin() {
  // A switch still due belongs to the next open: finishing it here would
  // put new files under a database that is in use.
  if (directory_.has_entry(kNewFilesReadyName)) return false;
  // New files made while the removal of an earlier marker was not yet on
  // the device would count as complete should a crash bring the marker back
  // before they are: the directory goes to the device first. New files
  // without a marker are what a failed rewrite left; they are no one's.
  return !fs_.sync_directory(directory_) && !new_header_.create() && !new_person_.create();
}

RewriteOutcome DatabaseRewrite::commit() {
  // The switch and its recovery own the new files from here on.
  new_header_.hand_over();
  new_person_.hand_over();
  const bool complete = !new_header_.force() && !new_person_.force();
  if (!complete || fs_.sync_directory(directory_)) return settle();
  if (!mark_ready()) return settle();
  // From here on the new pair is the database, however the switch ends.
  if (!switch_files()) recover_interrupted_rewrite(directory_, fs_);
  return RewriteOutcome::replaced;
}

bool DatabaseRewrite::mark_ready() {
  RecordFile marker = fs_.create(directory_, kNewFilesReadyName);
  return marker.is_open() && !fs_.sync(marker) && !fs_.sync_directory(directory_);
}

bool DatabaseRewrite::switch_files() {
  for (const Replacement& r : replacements(directory_)) {
    if (fs_.rename(directory_, r.new_name, r.old_name)) return false;
  }
  return !fs_.sync_directory(directory_) && !fs_.remove(directory_, kNewFilesReadyName) &&
         !fs_.sync_directory(directory_);
}

// A marker that could not be made for certain may be there all the same;
// it decides, as it would at the next open: there, the switch is finished;
// not there, the old files stay and the new ones go.
RewriteOutcome DatabaseRewrite::settle() {
  const bool ready = directory_.has_entry(kNewFilesReadyName);
  recover_interrupted_rewrite(directory_, fs_);
  return ready ? RewriteOutcome::replaced : RewriteOutcome::unchanged;
}
