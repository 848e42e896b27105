#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The working directory, whose subdirectories are the databases.

// The names of its subdirectories in the file system's listing order, or
// nothing when the directory cannot be listed at all.
std::optional<std::vector<std::string>> list_subdirectories(const std::string& directory = ".");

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
