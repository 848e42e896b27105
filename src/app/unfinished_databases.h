#pragma once

#include "console/console.h"
#include "store/file_system.h"

// Removes the folders that merges and splits cut short left in the working
// directory, telling the user of each once.
void clear_unfinished_databases(Console& con, FileSystem& fs);
