#include "search_database.h"

#include <stdexcept>

#include "store/database_file.h"

namespace {
std::string padded(std::string_view text, std::size_t width) {
  std::string field(text);
  field.resize(width, ' ');
  return field + '\0';
}

std::vector<std::uint8_t> as_bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}
}  // namespace

std::string entry_bytes(std::uint16_t header_no, std::string_view surname, std::string_view code,
                        std::string_view other_names) {
  std::string bytes = person_bytes(header_no, "", "");
  bytes.replace(6, 21, padded(surname, 20));
  bytes.replace(27, 5, padded(code, 4));
  bytes.replace(32, 16, padded(other_names, 15));
  return bytes;
}

SearchDatabase::SearchDatabase(const std::vector<std::string>& headers,
                               const std::vector<std::string>& persons) {
  std::vector<std::string> all{std::string(495, '\0')};
  all.insert(all.end(), headers.begin(), headers.end());
  write_file(header_file_path(dir_.path()), as_bytes(concat(all)));
  write_file(person_file_path(dir_.path()), as_bytes(concat(persons)));
  db_.header_file = open_database_file(header_file_path(dir_.path())).file;
  db_.person_file = open_database_file(person_file_path(dir_.path())).file;
  if (check_database_sizes(db_) != SizeCheck::accepted) throw std::runtime_error("bad database");
}
