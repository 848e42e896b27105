/*
 * Lists, compares and creates the folders that hold databases, and words the reasons for a
 * refusal. Names are compared through `to_upper_case`, and new folders are created in upper case,
 * so "smith" becomes "SMITH". `make_database_directory` answers either an open folder or a refusal
 * with its system error, if any, which `directory_refusal_reason` turns into text for the user.
 */
#include "store/working_directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "text/cp437_letters.h"

namespace fs = std::filesystem;

DatabaseDirectory open_working_directory() {
  std::error_code ignored;
  return DatabaseDirectory::open(".", ignored);
}

std::optional<std::vector<std::string>> list_subdirectories(const std::string& directory) {
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code type_ec;
    std::string name = it->path().filename().string();
    // An entry whose type cannot be read counts as no directory and is skipped, without failing
    // the whole listing. A symbolic link to a directory is listed, since `is_directory` follows
    // links.
    if (!name.starts_with('.') && it->is_directory(type_ec)) names.push_back(std::move(name));
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops before its own
  // test can see the error. Without this check a partial list would pass for a complete one.
  if (ec) return std::nullopt;
  std::sort(names.begin(), names.end(), database_name_order);
  return names;
}

bool database_name_order(std::string_view a, std::string_view b) {
  const std::string upper_a = to_upper_case(a);
  const std::string upper_b = to_upper_case(b);
  // The exact bytes decide between names that differ only in case, so the order is the same on
  // each run: "ABC" comes before "abc".
  return upper_a != upper_b ? upper_a < upper_b : a < b;
}

// Keeps a name from reaching outside its parent. A NUL is refused because the system would end the
// path there and use a shorter name than the one checked.
bool is_plain_directory_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string to_upper_case(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = cp437_upper(c);
  return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && to_upper_case(a) == to_upper_case(b);
}

namespace {
MadeDirectory refused(DirectoryRefusal refusal, std::error_code error = {}) {
  return MadeDirectory{{}, {}, refusal, error};
}

MadeDirectory refused_by_system(std::error_code error) {
  // Reached when the folder appeared between the caller's own check and the creation, so both
  // cases give the same refusal.
  if (error == std::errc::file_exists) return refused(DirectoryRefusal::exists);
  if (error == std::errc::invalid_argument || error == std::errc::filename_too_long ||
      error == std::errc::illegal_byte_sequence) {
    return refused(DirectoryRefusal::invalid_name, error);
  }
  return refused(DirectoryRefusal::system, error);
}
}  // namespace

MadeDirectory make_database_directory(std::string_view name, const DatabaseDirectory& parent,
                                      FileSystem& fs) {
  // Tested separately, although `is_plain_directory_name` refuses an empty name too, so that the
  // user is told that no name was typed.
  if (name.empty()) return refused(DirectoryRefusal::no_name);
  if (!is_plain_directory_name(name)) return refused(DirectoryRefusal::invalid_name);
  const std::string upper = to_upper_case(name);
  if (parent.has_entry(parent.find_entry(upper))) return refused(DirectoryRefusal::exists);
  std::error_code error;
  DatabaseDirectory made = DatabaseDirectory::make(parent, upper, error);
  if (!made.is_open()) return refused_by_system(error);
  if (const std::error_code unsynced = fs.sync_directory(parent)) {
    // A folder that may not outlast a crash is no place for a database.
    parent.remove_empty_subdirectory(upper);
    return refused(DirectoryRefusal::system, unsynced);
  }
  return MadeDirectory{upper, std::move(made), DirectoryRefusal::none, {}};
}

std::string directory_refusal_reason(const MadeDirectory& refused) {
  switch (refused.refusal) {
    case DirectoryRefusal::none:
    case DirectoryRefusal::exists:
      return "the name is in use";
    case DirectoryRefusal::no_name:
      return "no name was typed";
    case DirectoryRefusal::invalid_name:
      return "the name is not valid";
    case DirectoryRefusal::system:
      break;
  }
  const std::error_code error = refused.error;
  // `std::errc` has no constant for an exceeded quota, so `EDQUOT` is compared by its raw value.
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT) return "the disk is full";
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return "permission denied";
  }
  if (error == std::errc::read_only_file_system) return "the folder is read-only";
  if (error == std::errc::no_such_file_or_directory) return "the working folder is gone";
  if (error == std::errc::too_many_links) return "the folder holds too many";
  return error.message();
}
