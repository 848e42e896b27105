#include "store/new_database.h"

#include "store/database_lock.h"
#include "store/database_rewrite.h"

namespace {
NewDatabaseOutcome fill(FileSystem& fs, const DatabaseDirectory& directory,
                        const std::function<void(PageCopy&)>& copy_pages) {
  DatabaseRewrite rewrite(directory, fs);
  if (!rewrite.begin()) {
    return rewrite.new_header_file().is_open() ? NewDatabaseOutcome::person_file_not_created
                                               : NewDatabaseOutcome::header_file_not_created;
  }
  PageCopy copy(fs, rewrite.new_header_file(), rewrite.new_person_file());
  copy.append_empty_header();
  copy_pages(copy);
  if (copy.finish()) return NewDatabaseOutcome::write_failed;
  return rewrite.commit() == RewriteOutcome::replaced ? NewDatabaseOutcome::written
                                                      : NewDatabaseOutcome::write_failed;
}
}  // namespace

void remove_new_database_directory(FileSystem& fs, const DatabaseDirectory& parent,
                                   const std::string& name) {
  // A removal that is not forced is at worst an empty folder after a crash,
  // which holds no database.
  if (parent.remove_empty_subdirectory(name)) (void)fs.sync_directory(parent);
}

NewDatabaseOutcome write_new_database(FileSystem& fs, const DatabaseDirectory& parent,
                                      const MadeDirectory& made,
                                      const std::function<void(PageCopy&)>& copy_pages) {
  // Held while the files are written, so that a start of the program in
  // another window does not take them for a killed run's leftovers.
  (void)lock_database(made.directory);
  const NewDatabaseOutcome outcome = fill(fs, made.directory, copy_pages);
  unlock_database(made.directory);
  if (outcome != NewDatabaseOutcome::written) remove_new_database_directory(fs, parent, made.name);
  return outcome;
}
