#include "store/working_directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> list_subdirectories(const std::string& directory) {
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code type_ec;
    std::string name = it->path().filename().string();
    if (!name.starts_with('.') && it->is_directory(type_ec)) names.push_back(std::move(name));
  }
  if (ec) return std::nullopt;
  std::sort(names.begin(), names.end(), database_name_order);
  return names;
}

bool database_name_order(std::string_view a, std::string_view b) {
  const std::string upper_a = to_upper_ascii(a);
  const std::string upper_b = to_upper_ascii(b);
  return upper_a != upper_b ? upper_a < upper_b : a < b;
}

bool is_plain_directory_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string to_upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && to_upper_ascii(a) == to_upper_ascii(b);
}

namespace {
bool entry_exists_ignoring_case(const std::string& directory, std::string_view name) {
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (equal_ignoring_case(it->path().filename().string(), name)) return true;
  }
  return false;
}
}  // namespace

std::optional<std::string> make_database_directory(std::string_view name,
                                                   const std::string& directory) {
  if (!is_plain_directory_name(name)) return std::nullopt;
  const std::string upper = to_upper_ascii(name);
  if (entry_exists_ignoring_case(directory, upper)) return std::nullopt;
  const std::string path = directory + "/" + upper;
  if (::mkdir(path.c_str(), 0777) != 0) return std::nullopt;
  return upper;
}
