#include "census_header.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "store/person_record.h"

HeaderRecord census_header(const char* year,
                           std::initializer_list<std::pair<HeaderField, const char*>> fields) {
  HeaderRecord header{};
  std::strcpy(header.year, year);
  for (const auto& [field, text] : fields) {
    const std::span<char> slot = header_field(header, field);
    std::strncpy(slot.data(), text, slot.size() - 1);
  }
  return header;
}

HeaderRecord brooklyn_page(bool with_district) {
  using enum HeaderField;
  return census_header("1920", {{state, "NY"},
                                {county, "Kings"},
                                {district, with_district ? "Brooklyn Borough" : ""},
                                {post_office_or_city, "New York City"},
                                {ward, "23"},
                                {institution, "St Johns Home"},
                                {street, "Herkimer St"},
                                {house_no, "1061"},
                                {notes, "Film 7\x7F roll 5\x01"}});
}

namespace {
PersonRecord person(std::uint16_t header_no, const char* surname, const char* relationship) {
  PersonRecord p{};
  p.header_no = header_no;
  std::strcpy(p.surname, surname);
  std::strcpy(p.other_names, "Anna");
  const ExportColumn& column = *find_column(year_columns(*find_census_year(1920)), "relationship");
  std::strcpy(p.details.data() + (column.place.offset - kPersonDetails.offset), relationship);
  return p;
}

template <typename Bytes>
void append(std::vector<std::uint8_t>& file, const Bytes& bytes) {
  file.insert(file.end(), bytes.begin(), bytes.end());
}
}  // namespace

void write_brooklyn(const std::string& directory) {
  HeaderRecord first = brooklyn_page(true), second = brooklyn_page(false);
  first.person_slots[0] = 1;
  first.person_slots[1] = 2;
  second.person_slots[0] = 3;
  std::vector<std::uint8_t> headers(kHeaderRecordSize, 0), persons;
  append(headers, encode_header(first));
  append(headers, encode_header(second));
  append(persons, encode_person(person(2, "MULLER", "Head")));
  append(persons, encode_person(person(2, "MULLER", "W.")));
  append(persons, encode_person(person(3, "KRAUS", "Dau")));
  write_file(directory + "/rol$head.dta", headers);
  write_file(directory + "/rol$pers.dta", persons);
}
