#pragma once

#include <optional>

#include "app/chooser.h"
#include "console/console.h"
#include "store/open_database.h"

// Opens the header file, then the person file, saying so on the screen. A
// file that can be neither opened nor created ends the program.
OpenDatabase open_database_or_end(Console& con, const DatabasePaths& paths);

// Counts the records and prepares the scratch header. When the database is
// rejected, says why and answers the key the user pressed to go on.
std::optional<int> check_sizes_or_report(Console& con, OpenDatabase& db);
