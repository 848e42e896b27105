#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The working directory, whose subdirectories are the databases.

// The names of its subdirectories in database_name_order, or nothing when
// the directory cannot be listed at all. Hidden directories (names beginning
// with a dot) are left out: on this system they are never databases.
std::optional<std::vector<std::string>> list_subdirectories(const std::string& directory = ".");

// The order databases are listed in: by name ignoring letter case, names
// equal but for case in byte order, so that the list is the same on every
// listing whatever order the file system hands the names out in.
bool database_name_order(std::string_view a, std::string_view b);

// Creates a new database directory directly in `directory` under the upper
// case form of `name`, the way the file systems this data came from store
// names. Refuses (nothing) an empty name, one holding a path separator,
// "." and "..", and any name that an existing entry equals without regard
// to case. Answers the name as created.
std::optional<std::string> make_database_directory(std::string_view name,
                                                   const std::string& directory = ".");

// True for a name that can only be made directly in the working directory.
bool is_plain_directory_name(std::string_view name);

std::string to_upper_ascii(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
