#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "store/database_directory.h"
#include "store/file_system.h"

// The working directory, whose subdirectories are the databases.

// The working directory, held open for one command's calls; closed when it
// cannot be opened, and every call on it then fails.
DatabaseDirectory open_working_directory();

// The names of its subdirectories in database_name_order, or nothing when
// the directory cannot be listed at all. Hidden directories (names beginning
// with a dot) are left out: on this system they are never databases.
std::optional<std::vector<std::string>> list_subdirectories(const std::string& directory = ".");

// The order databases are listed in: by name ignoring letter case, names
// equal but for case in byte order, so that the list is the same on every
// listing whatever order the file system hands the names out in.
bool database_name_order(std::string_view a, std::string_view b);

// Why a name could not be made into a database directory.
enum class DirectoryRefusal {
  none,          // made
  exists,        // an entry of that name (ignoring case) is there
  no_name,       // nothing but spaces was typed
  invalid_name,  // a path, "." or "..", or a name the file system refuses
  system,        // the file system would not make it: `error` says why
};

struct MadeDirectory {
  std::string name;             // as created, when made
  DatabaseDirectory directory;  // the directory made, held open
  DirectoryRefusal refusal = DirectoryRefusal::none;
  std::error_code error;
  explicit operator bool() const { return refusal == DirectoryRefusal::none; }
};

// The longest name a new database takes: eight characters, as the DOS
// disks this data came from named directories. The name prompts hold that
// many and the command line refuses a longer one.
inline constexpr std::size_t kDatabaseNameLength = 8;

// Creates a new database directory directly in `parent` under the upper
// case form of `name`, the way the file systems this data came from store
// names, opens it, and forces its entry in `parent` to the device, so that
// a database written into it afterwards cannot vanish with its folder in a
// crash. Refuses an empty name, one holding a path separator, "." and "..",
// and any name that an existing entry equals without regard to case.
MadeDirectory make_database_directory(std::string_view name, const DatabaseDirectory& parent,
                                      FileSystem& fs);

// Why a refused name was refused, in words that follow "Cannot create the
// database: " (for every refusal but `exists`, which each prompt words
// itself).
std::string directory_refusal_reason(const MadeDirectory& refused);

// True for a name that can only be made directly in the working directory.
bool is_plain_directory_name(std::string_view name);

// Names are code page 437, as the program's screens type them: their case
// is that of cp437_upper, so é and É name one database as a and A do.
std::string to_upper_case(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
