/*
 * Gathers the entries of all the databases in a folder, going on past those that fail, and finds
 * the folder a database stands in.
 */
#include "link/folder_entries.h"

#include <filesystem>

#include "export/census_pages.h"
#include "store/working_directory.h"

FolderEntries read_folder_entries(const std::string& folder) {
  FolderEntries read;
  const std::optional<std::vector<std::string>> names = list_subdirectories(folder);
  if (!names) {
    read.unread.push_back({folder, "the folder cannot be listed"});
    return read;
  }
  std::size_t households = 0;
  for (const std::string& name : *names) {
    ExportDatabase db;
    std::error_code error;
    const std::string directory = (std::filesystem::path(folder) / name).string();
    if (!open_export_database(directory, db, error)) {
      if (error != std::errc::no_such_file_or_directory)
        read.unread.push_back({name, error.message()});
      continue;
    }
    // The size before the push is the index this name is about to get; databases skipped above use
    // up no index.
    read_link_entries(db, read.databases.size(), households, read.entries);
    read.databases.push_back(name);
  }
  return read;
}

std::string data_folder_of(const std::string& database) {
  std::filesystem::path path = database;
  // A trailing slash leaves no filename: "data/1900/" first becomes "data/1900", then gives
  // "data". A bare "1900" gives ".".
  if (!path.has_filename()) path = path.parent_path();
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? "." : folder.string();
}
