#include "export/common_columns.h"

#include <array>

#include "export/export_text.h"
#include "export/year_columns.h"
#include "store/person_layout.h"

namespace {
using enum CommonColumn::Source;
using enum HeaderField;

constexpr std::array<CommonColumn, 27> kCommonColumns = {{
    {"header_no", header_no},
    {"entry_no", entry_no},
    {"slot", slot},
    {"year", year},
    {"state", header, state},
    {"county", header, county},
    {"district", header, district},
    {"post_office_or_city", header, post_office_or_city},
    {"ward", header, ward},
    {"institution", header, institution},
    {"supervisor_district", header, supervisor_district},
    {"enumeration_district", header, enumeration_district},
    {"written_page_no", header, written_page_no},
    {"printed_page_no", header, printed_page_no},
    {"sheet_no", header, sheet_no},
    {"date", header, date},
    {"enumerator", header, enumerator},
    {"street", header, street},
    {"house_no", header, house_no},
    {"dwelling_no", header, dwelling_no},
    {"family_no", header, family_no},
    {"neighbors_1", header, neighbors_1},
    {"neighbors_2", header, neighbors_2},
    {"notes", header, notes},
    {"surname", person, {}, kPersonSurname},
    {"given_names", person, {}, kPersonOtherNames},
    {"soundex", person, {}, kPersonSoundex},
}};

constexpr std::array<NamedHeaderField, 20> kHeaderFieldNames = {{
    {"written_page_no", written_page_no},
    {"district", district},
    {"county", county},
    {"state", state},
    {"post_office_or_city", post_office_or_city},
    {"ward", ward},
    {"institution", institution},
    {"date", date},
    {"supervisor_district", supervisor_district},
    {"enumeration_district", enumeration_district},
    {"sheet_no", sheet_no},
    {"enumerator", enumerator},
    {"street", street},
    {"house_no", house_no},
    {"dwelling_no", dwelling_no},
    {"family_no", family_no},
    {"printed_page_no", printed_page_no},
    {"neighbors_1", neighbors_1},
    {"neighbors_2", neighbors_2},
    {"notes", notes},
}};

}  // namespace

std::span<const CommonColumn> common_columns() {
  return kCommonColumns;
}

std::span<const NamedHeaderField> header_field_names() {
  return kHeaderFieldNames;
}

std::string_view page_field(const CensusPage& page, HeaderField field) {
  if (!has_header_field(page.columns, field)) return {};
  return trimmed(header_field_text(page.header, field));
}

std::uint32_t common_number(const CensusPage& page, const CensusEntry& entry,
                            const CommonColumn& column) {
  switch (column.source) {
    case header_no:
      return page.header_no;
    case entry_no:
      return entry.record;
    case slot:
      return static_cast<std::uint32_t>(entry.slot);
    case year:
      return static_cast<std::uint32_t>(page.year.year);
    default:
      return 0;
  }
}

std::string_view common_value(const CensusPage& page, const CensusEntry& entry,
                              const CommonColumn& column, NumberDigits& digits) {
  if (program_number(column)) return number_text(common_number(page, entry, column), digits);
  if (column.source == header) return page_field(page, column.field);
  return record_field(*entry.bytes, column.place);
}
