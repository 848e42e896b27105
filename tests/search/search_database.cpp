/*
 * Builds small databases for the search tests: the records are joined into a header file and a
 * person file in a scratch directory, then opened and counted into an OpenDatabase. The files must
 * be written before they are opened, and the count comes last because it works on the opened
 * files.
 */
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
  // Record 1 is 495 zero bytes, so headers[0] becomes header 2.
  std::vector<std::string> all{std::string(495, '\0')};
  all.insert(all.end(), headers.begin(), headers.end());
  write_file(header_file_path(dir_.path()), as_bytes(concat(all)));
  write_file(person_file_path(dir_.path()), as_bytes(concat(persons)));
  db_.header_file = open_database_file(header_file_path(dir_.path())).file;
  db_.person_file = open_database_file(person_file_path(dir_.path())).file;
  if (count_records_and_clear_scratch_header(db_) != SizeCheck::accepted)
    throw std::runtime_error("bad database");
}

SearchDatabase many_pages() {
  namespace hf = header_field;
  const char* years[] = {"1790", "1850", "1880"};
  const char* names[] = {"SMITH", "BROWN", "JONES", "ADAMS", "SMITH"};
  std::vector<std::string> headers;
  std::vector<std::string> persons;
  for (std::uint16_t h = 2; h < 302; ++h) {
    RawHeader header;
    header.field(hf::kYear, 4, years[h % 3]).field(hf::kCounty, 20, "County " + std::to_string(h));
    for (int slot = 0; slot <= h % 4; ++slot) {
      persons.push_back(
          entry_bytes(h, names[persons.size() % 5], "", "Given " + std::to_string(h)));
      // Taken after the push, the size is the new person's record number from 1: header 2 names
      // records 1 to 3, header 3 records 4 to 7.
      header.slot(slot, static_cast<std::uint32_t>(persons.size()));
    }
    headers.push_back(header.bytes);
  }
  return SearchDatabase(headers, persons);
}
