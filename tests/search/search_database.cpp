#include "search_database.h"

#include <stdexcept>

#include "store/database_file.h"

namespace {
std::vector<std::uint8_t> as_bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}
}  // namespace

SearchDatabase::SearchDatabase(const std::vector<std::string>& headers,
                               const std::vector<std::string>& persons) {
  std::vector<std::string> all{std::string(495, '\0')};
  all.insert(all.end(), headers.begin(), headers.end());
  write_file(header_file_path(dir_.path()), as_bytes(concat(all)));
  write_file(person_file_path(dir_.path()), as_bytes(concat(persons)));
  db_.header_file = open_database_file(header_file_path(dir_.path())).file;
  db_.person_file = open_database_file(person_file_path(dir_.path())).file;
  if (count_records_and_clear_scratch_header(db_) != SizeCheck::accepted)
    throw std::runtime_error("bad database");
}
