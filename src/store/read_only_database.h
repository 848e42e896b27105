#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "store/open_database.h"
#include "store/record_file.h"

// Databases opened for reading only, as the verbs, the exports and the
// compare read them: the two files found in the directory as the program
// finds them. A change cut short is refused, never rolled back: nothing is
// ever written, not even record 1.

struct DatabaseFiles {
  RecordFile header_file;
  RecordFile person_file;
  std::string header_name;  // the names as the directory holds them
  std::string person_name;
};

// Why a database could not be opened: the error, and the file it concerns
// as the directory names it (empty where the directory itself is at fault).
struct ReadFailure {
  std::error_code error;
  std::string file;
};

std::optional<DatabaseFiles> open_database_files(const std::string& directory,
                                                 ReadFailure& failure);
// The same with `failure` saying why in one line.
std::optional<DatabaseFiles> open_database_files(const std::string& directory,
                                                 std::string& failure);

// Counted from the file sizes; also nothing when the program would refuse
// the database for them.
std::optional<OpenDatabase> open_read_only_database(const std::string& directory,
                                                    std::string& failure);
