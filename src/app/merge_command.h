#pragma once

#include <optional>
#include <span>
#include <string>

#include "console/console.h"
#include "store/file_system.h"

// The chooser's "<merge>": asks for the name of a new database, lets the
// user mark databases of `list` (the chooser's list; its entries from the
// fourth on are the databases) with the space bar, and builds the new
// database from the marked ones in list order. Every marked database is
// checked before anything is copied: one that cannot be merged is named in
// a message and the new directory is removed again, as it is when the new
// files cannot be made or written (the user is told). Answers the new
// database's name (upper case) when one was made, with or without pages;
// nothing when none was: no databases to merge, ESC at the name prompt, or
// a refused or failed merge.
std::optional<std::string> merge_databases(Console& con, std::span<const std::string> list,
                                           FileSystem& fs);
