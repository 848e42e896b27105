#include "store/database_rewrite.h"

#include <filesystem>
#include <system_error>

#include "store/database_file.h"

namespace fs = std::filesystem;

namespace {

// Where each file of a rewrite lies. The old files are found as any open
// finds them, ignoring case, so that each new file replaces the very file
// the database was read from.
struct RewritePaths {
  explicit RewritePaths(const std::string& directory)
      : new_header(directory + "/" + kNewHeaderFileName),
        new_person(directory + "/" + kNewPersonFileName),
        ready(directory + "/" + kNewFilesReadyName),
        header(resolve_database_path(header_file_path(directory))),
        person(resolve_database_path(person_file_path(directory))) {}

  std::string new_header, new_person, ready, header, person;
};

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Renames each new file still there over its old file.
bool finish_switch(const RewritePaths& paths, const std::string& directory, FileSystem& fs) {
  // The marker must be on the device before the first old file goes: a
  // crash after one rename must still find it.
  if (!fs.sync_directory(directory)) return false;
  if (exists(paths.new_header) && !fs.rename(paths.new_header, paths.header)) return false;
  if (exists(paths.new_person) && !fs.rename(paths.new_person, paths.person)) return false;
  if (!fs.sync_directory(directory)) return false;
  // A marker left behind does no harm: with no new file beside it, the next
  // recovery only removes it.
  if (fs.remove(paths.ready)) fs.sync_directory(directory);
  return true;
}

}  // namespace

bool recover_interrupted_rewrite(const std::string& directory, FileSystem& fs) {
  const RewritePaths paths(directory);
  if (exists(paths.ready)) return finish_switch(paths, directory, fs);
  // Without the marker, new files are the unfinished work of a rewrite that
  // never reached its switch; the old files are whole.
  if (exists(paths.new_header)) fs.remove(paths.new_header);
  if (exists(paths.new_person)) fs.remove(paths.new_person);
  return true;
}

std::string database_directory(const std::string& database_file_path) {
  const fs::path directory = fs::path(database_file_path).parent_path();
  return directory.empty() ? "." : directory.string();
}

DatabaseRewrite::DatabaseRewrite(const std::string& directory, FileSystem& fs)
    : directory_(directory), fs_(fs) {}

DatabaseRewrite::~DatabaseRewrite() {
  if (pending_) discard();
}

bool DatabaseRewrite::begin() {
  const RewritePaths paths(directory_);
  // A switch still due belongs to the next open: finishing it here would
  // put new files under a database that is in use.
  if (exists(paths.ready)) return false;
  // New files made while the removal of an earlier marker was not yet on
  // the device would count as complete should a crash bring the marker back
  // before they are: the directory goes to the device first. New files
  // without a marker are what a failed rewrite left; they are no one's.
  if (!fs_.sync_directory(directory_) || !fs_.remove(paths.new_header) ||
      !fs_.remove(paths.new_person)) {
    return false;
  }
  pending_ = true;
  new_header_ = fs_.create(paths.new_header);
  new_person_ = fs_.create(paths.new_person);
  return new_header_.is_open() && new_person_.is_open();
}

RewriteOutcome DatabaseRewrite::commit() {
  pending_ = false;
  const bool complete = fs_.sync(new_header_) && fs_.sync(new_person_);
  new_header_.close();
  new_person_.close();
  if (!complete || !fs_.sync_directory(directory_)) return settle();
  if (!mark_ready()) return settle();
  // From here on the new pair is the database, however the switch ends.
  if (!switch_files()) recover_interrupted_rewrite(directory_, fs_);
  return RewriteOutcome::replaced;
}

bool DatabaseRewrite::mark_ready() {
  RecordFile marker = fs_.create(RewritePaths(directory_).ready);
  return marker.is_open() && fs_.sync(marker) && fs_.sync_directory(directory_);
}

bool DatabaseRewrite::switch_files() {
  const RewritePaths paths(directory_);
  return fs_.rename(paths.new_header, paths.header) && fs_.rename(paths.new_person, paths.person) &&
         fs_.sync_directory(directory_) && fs_.remove(paths.ready) &&
         fs_.sync_directory(directory_);
}

// A marker that could not be made for certain may be there all the same;
// it decides, as it would at the next open: there, the switch is finished;
// not there, the old files stay and the new ones go.
RewriteOutcome DatabaseRewrite::settle() {
  const bool ready = exists(RewritePaths(directory_).ready);
  recover_interrupted_rewrite(directory_, fs_);
  return ready ? RewriteOutcome::replaced : RewriteOutcome::unchanged;
}

void DatabaseRewrite::discard() {
  new_header_.close();
  new_person_.close();
  const RewritePaths paths(directory_);
  fs_.remove(paths.new_header);
  fs_.remove(paths.new_person);
}
