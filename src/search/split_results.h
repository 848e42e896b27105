#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The S command of the result screen: asks for the name of a new database
// directory until one can be made in the working directory, then copies the
// found pages into it. Ends the program when a file of the new database
// cannot be created; tells the user when writing it failed.
void split_results(Console& con, const OpenDatabase& db, std::span<const std::uint16_t> results,
                   FileSystem& fs = real_file_system());
