#pragma once

#include <optional>

#include "app/chooser.h"
#include "console/console.h"
#include "store/file_system.h"
#include "store/open_database.h"

// Opens the database's directory, the one time it is found by its name,
// then in it the header file and the person file, saying so on the screen.
// A directory or file that can be neither opened nor created ends the
// program. Every call on the database's files goes through `fs`.
OpenDatabase open_database_or_end(Console& con, const DatabasePaths& paths, FileSystem& fs);

// Opens both files once more in db.directory, as open_database_or_end does.
void open_database_files_or_end(Console& con, OpenDatabase& db, const DatabasePaths& paths);

// Counts the records and prepares the scratch header. When the database is
// rejected, says why and answers the key the user pressed to go on.
std::optional<int> check_sizes_or_report(Console& con, OpenDatabase& db);
