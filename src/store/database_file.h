#pragma once

#include <string>

#include "store/record_file.h"

// The two files of a database directory and how they are found and opened.
// File names are matched without regard to case, so that a database copied
// from a file system that stores names in capitals (ROL$HEAD.DTA) is found;
// new files always get the lower-case names.

inline constexpr const char* kHeaderFileName = "rol$head.dta";
inline constexpr const char* kPersonFileName = "rol$pers.dta";

std::string header_file_path(const std::string& directory);
std::string person_file_path(const std::string& directory);

// The path of the file that `path` names: `path` itself when it exists;
// else the entry of its directory whose name equals the file name ignoring
// case (the first in name order, should there be several); else `path` with
// the file name in lower case, where a new file belongs.
std::string resolve_database_path(const std::string& path);

enum class FileOpenOutcome {
  opened,   // an existing file, open for reading and writing
  created,  // there was none: a new empty file, open for reading and writing
  failed,   // neither; `file` is closed
};

struct OpenedFile {
  FileOpenOutcome outcome;
  RecordFile file;
  std::string path;  // as resolved, see resolve_database_path
};

// Opens the database file that `path` names for reading and writing, or
// creates it empty when there is none. A file that exists but cannot be
// opened (no permission, say) is a failure, never replaced; so is a
// directory that does not exist.
OpenedFile open_database_file(const std::string& path);
