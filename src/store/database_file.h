#pragma once

#include <string>
#include <system_error>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/record_file.h"

// The two files of a database directory and how they are found and opened.
// File names are matched without regard to case, so that a database copied
// from a file system that stores names in capitals (ROL$HEAD.DTA) is found;
// new files always get the lower-case names.

inline constexpr const char* kHeaderFileName = "rol$head.dta";
inline constexpr const char* kPersonFileName = "rol$pers.dta";

std::string header_file_path(const std::string& directory);
std::string person_file_path(const std::string& directory);

// The path of the file that `path` names, found as
// DatabaseDirectory::find_entry finds it in the directory of `path`.
std::string resolve_database_path(const std::string& path);

enum class FileOpenOutcome {
  opened,            // an existing file, open for reading and writing
  opened_read_only,  // an existing file that may not be written, open for reading
  created,           // there was none: a new empty file, open for reading and writing
  missing,           // there was none, and none was to be made; `file` is closed
  failed,            // none of these; `file` is closed
};

struct OpenedFile {
  FileOpenOutcome outcome;
  RecordFile file;
  std::string name;  // the entry of the directory, as found
};

// Opens the database file `name` of `directory` for reading and writing;
// one that may not be written (no permission, a read-only file system) for
// reading only. When there is none, creates it empty, unless
// `create_missing` is false. A file that exists but cannot be opened, or
// that is not a regular file (a link, a FIFO, a device), is a failure,
// never replaced.
OpenedFile open_database_file(const DatabaseDirectory& directory, const std::string& name,
                              FileSystem& fs, bool create_missing = true);

// The same for the file at `path`, for a program that uses one file by
// itself; `name` is then the path as resolved.
OpenedFile open_database_file(const std::string& path);
