#pragma once

#include <functional>
#include <string>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/page_copy.h"
#include "store/working_directory.h"

enum class NewDatabaseOutcome {
  written,
  header_file_not_created,
  person_file_not_created,
  write_failed,
};

// Fills the new, empty database directory `made` (made in `parent`) with
// the pages that `copy_pages` copies after the empty header. The files are written under
// the names of a rewrite and switched into place only once they are whole
// on the device, so that a crash at any moment leaves the database either
// complete or without files of its own (what the next open removes). On
// every outcome but `written` the directory is removed again, as far as
// the file system lets it.
NewDatabaseOutcome write_new_database(FileSystem& fs, const DatabaseDirectory& parent,
                                      const MadeDirectory& made,
                                      const std::function<void(PageCopy&)>& copy_pages);

// Removes the directory `name` of `parent`, a new database that is not to
// be, when it is empty; what a failure left in it stays for the next open
// to clear, rather than anything being removed by name.
void remove_new_database_directory(FileSystem& fs, const DatabaseDirectory& parent,
                                   const std::string& name);
