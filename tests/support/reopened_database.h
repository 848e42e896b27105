#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "store/database_file.h"
#include "store/database_rewrite.h"
#include "store/open_database.h"

// Both files of a database, byte for byte.
struct DatabaseBytes {
  std::string headers;
  std::string persons;
  friend bool operator==(const DatabaseBytes&, const DatabaseBytes&) = default;
  friend void PrintTo(const DatabaseBytes& bytes, std::ostream* out) {
    *out << bytes.headers.size() << " header bytes, " << bytes.persons.size() << " person bytes";
  }
};

inline std::string whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline DatabaseBytes database_bytes(const std::string& directory) {
  return {whole_file(header_file_path(directory)), whole_file(person_file_path(directory))};
}

// The database in `directory` as the program's next open of it finds it:
// an interrupted switch finished or undone, missing files made, the sizes
// checked and record 1 written. Nothing when there is no such directory,
// or when the open refuses the database.
inline std::optional<DatabaseBytes> reopened_database(const std::string& directory) {
  if (!std::filesystem::is_directory(directory)) return std::nullopt;
  OpenDatabase db;
  std::error_code error;
  db.directory = DatabaseDirectory::open(directory, error);
  if (!recover_interrupted_rewrite(db.directory)) return std::nullopt;
  db.header_file = open_database_file(db.directory, kHeaderFileName, *db.fs).file;
  db.person_file = open_database_file(db.directory, kPersonFileName, *db.fs).file;
  if (count_records_and_clear_scratch_header(db) != SizeCheck::accepted) return std::nullopt;
  close_database(db);
  return database_bytes(directory);
}

// The names in `directory`, sorted, a space between them.
inline std::string directory_entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

// What a new database that holds no page opens as.
inline DatabaseBytes empty_database_bytes() {
  return {std::string(495, '\0'), ""};
}

// After a command that answered whether it made the new database in
// `directory`: complete exactly when it said so, else empty or not there.
inline void expect_complete_or_empty(const std::string& directory, bool made,
                                     const DatabaseBytes& complete) {
  if (!std::filesystem::exists(directory)) {
    EXPECT_FALSE(made) << "a database said to be made is not there";
    return;
  }
  const std::optional<DatabaseBytes> opened = reopened_database(directory);
  ASSERT_TRUE(opened) << "the new database is refused";
  EXPECT_EQ(*opened, made ? complete : empty_database_bytes());
  EXPECT_EQ(directory_entries(directory), "rol$head.dta rol$pers.dta");
}
