#pragma once

#include <optional>
#include <string>

#include "console/console.h"
#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/working_directory.h"

// The question for a new database's name on the banner screen, asked by
// "<newdata>" and by "<merge>": asks until a directory of that name is made
// in `working` (answers it, its name upper case, held open) or ESC
// (nothing).
// A refused name is told, for a name in use as the duplicate it is, for any
// other cause with the reason; the message is erased and the question asked
// again.
std::optional<MadeDirectory> ask_new_database_name(Console& con, const DatabaseDirectory& working,
                                                   FileSystem& fs);
