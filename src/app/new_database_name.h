#pragma once

#include <optional>
#include <string>

#include "console/console.h"
#include "store/file_system.h"

// The question for a new database's name on the banner screen, asked by
// "<newdata>" and by "<merge>": asks until a directory of that name is made
// in the working directory (answers its name, upper case) or ESC (nothing).
// A refused name is told, for a name in use as the duplicate it is, for any
// other cause with the reason; the message is erased and the question asked
// again.
std::optional<std::string> ask_new_database_name(Console& con, FileSystem& fs = real_file_system());
