#pragma once

#include <string>
#include <vector>

#include "link/link_entry.h"

// A database of a data folder that could not be read, and why.
struct UnreadDatabase {
  std::string name;
  std::string problem;
};

// The population entries of every database of a data folder (its
// subdirectories), as the linker reads them: LinkEntry::database indexes
// `databases`. A subdirectory without a database's files holds no entries
// and is no database; one whose files cannot be read is in `unread`.
struct FolderEntries {
  std::vector<std::string> databases;  // the subdirectories' names, in listing order
  std::vector<LinkEntry> entries;
  std::vector<UnreadDatabase> unread;
};

FolderEntries read_folder_entries(const std::string& folder);

// The folder a database's directory stands in: its data folder, where the
// links file of its entries is kept.
std::string data_folder_of(const std::string& database);
