#pragma once

#include <optional>
#include <string>

#include "store/open_database.h"
#include "store/record_file.h"

// Databases opened for reading only, the way the verbs read them: the two
// files found in the directory as the program finds them. Nothing, with
// `failure` saying why in one line, when a file cannot be opened.

struct DatabaseFiles {
  RecordFile header_file;
  RecordFile person_file;
  std::string header_name;  // the names as the directory holds them
  std::string person_name;
};

std::optional<DatabaseFiles> open_database_files(const std::string& directory,
                                                 std::string& failure);

// Counted from the file sizes; also nothing when the program would refuse
// the database for them. Record 1 is not rewritten, as opening the database
// in the program would.
std::optional<OpenDatabase> open_read_only_database(const std::string& directory,
                                                    std::string& failure);
