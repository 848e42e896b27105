/*
 * Builds header and person records in memory and writes them out as the two files of a database.
 * write_brooklyn takes the whole path: it makes the pages, sets their slots to the record numbers
 * the persons will get, and hands both lists to write_census_database, which encodes them in list
 * order.
 */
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
    // The record starts zeroed and at most size - 1 bytes are copied, so the field's last byte
    // stays zero and a longer text is cut.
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

PersonRecord census_person(std::uint16_t header_no, const char* surname, const char* relationship) {
  PersonRecord p{};
  p.header_no = header_no;
  std::strcpy(p.surname, surname);
  std::strcpy(p.other_names, "Anna");
  const ExportColumn& column = *find_column(year_columns(*find_census_year(1920)), "relationship");
  // The column's offset counts from the start of the person record, while details begins at
  // kPersonDetails.offset; the difference is the index within details.
  std::strcpy(p.details.data() + (column.place.offset - kPersonDetails.offset), relationship);
  return p;
}

void write_census_database(const std::string& directory, const std::vector<HeaderRecord>& pages,
                           const std::vector<PersonRecord>& persons) {
  // One blank record comes first, which makes pages[0] header record 2.
  std::vector<std::uint8_t> headers(kHeaderRecordSize, 0), people;
  for (const HeaderRecord& page : pages) {
    const HeaderBytes bytes = encode_header(page);
    headers.insert(headers.end(), bytes.begin(), bytes.end());
  }
  for (const PersonRecord& person : persons) {
    const PersonBytes bytes = encode_person(person);
    people.insert(people.end(), bytes.begin(), bytes.end());
  }
  write_file(directory + "/rol$head.dta", headers);
  write_file(directory + "/rol$pers.dta", people);
}

void write_brooklyn(const std::string& directory) {
  HeaderRecord first = brooklyn_page(true), second = brooklyn_page(false);
  // Slots hold person record numbers counted from 1 in the order of the list below, so 1 and 2 are
  // the MULLER entries and 3 is KRAUS.
  first.person_slots[0] = 1;
  first.person_slots[1] = 2;
  second.person_slots[0] = 3;
  write_census_database(directory, {first, second},
                        {census_person(2, "MULLER", "Head"), census_person(2, "MULLER", "W."),
                         census_person(3, "KRAUS", "Dau")});
}
