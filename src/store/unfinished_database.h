#pragma once

#include <string>
#include <vector>

#include "store/database_directory.h"
#include "store/file_system.h"

// A merge or a split killed before its switch leaves its new folder behind
// holding nothing but the new files of a rewrite (no marker, no database
// files): no database, only a name taken. Such a folder is known by what
// it holds, and removed.

// Whether `folder` holds one or both new files of a rewrite and nothing
// else.
bool holds_only_unfinished_database(const DatabaseDirectory& folder);

// Removes every subdirectory of `parent` that holds only an unfinished new
// database, unless a running program is writing it (it holds its lock).
// Answers the names of those removed.
std::vector<std::string> remove_unfinished_databases(FileSystem& fs,
                                                     const DatabaseDirectory& parent);
