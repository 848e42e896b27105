#pragma once

#include <string>

// Copies a file the way a rewrite of the database must: through memory in
// blocks of a megabyte, then forced to the disk.
void copy_synced(const std::string& from, const std::string& to);
