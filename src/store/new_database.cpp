#include "store/new_database.h"

#include <filesystem>
#include <system_error>

#include "store/database_rewrite.h"

namespace {
NewDatabaseOutcome fill(FileSystem& fs, const std::string& directory,
                        const std::function<void(PageCopy&)>& copy_pages) {
  DatabaseRewrite rewrite(directory, fs);
  if (!rewrite.begin()) {
    return rewrite.new_header_file().is_open() ? NewDatabaseOutcome::person_file_not_created
                                               : NewDatabaseOutcome::header_file_not_created;
  }
  PageCopy copy(fs, rewrite.new_header_file(), rewrite.new_person_file());
  copy.append_empty_header();
  copy_pages(copy);
  if (!copy.finish()) return NewDatabaseOutcome::write_failed;
  return rewrite.commit() == RewriteOutcome::replaced ? NewDatabaseOutcome::written
                                                      : NewDatabaseOutcome::write_failed;
}
}  // namespace

void remove_new_database_directory(FileSystem& fs, const std::string& directory) {
  std::error_code ignored;
  if (!std::filesystem::remove(directory, ignored)) return;
  const std::filesystem::path parent = std::filesystem::path(directory).parent_path();
  fs.sync_directory(parent.empty() ? "." : parent.string());
}

NewDatabaseOutcome write_new_database(FileSystem& fs, const std::string& directory,
                                      const std::function<void(PageCopy&)>& copy_pages) {
  const NewDatabaseOutcome outcome = fill(fs, directory, copy_pages);
  if (outcome != NewDatabaseOutcome::written) remove_new_database_directory(fs, directory);
  return outcome;
}
