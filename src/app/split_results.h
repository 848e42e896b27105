#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The S command of the result screen: asks for the name of a new database
// directory until one can be made in the working directory (ESC leaves
// without splitting), then copies the found pages into it. Tells the user
// when the new database's files could not be made or written, and then
// removes the new directory again.
void split_results(Console& con, const OpenDatabase& db, std::span<const std::uint16_t> results,
                   FileSystem& fs);
