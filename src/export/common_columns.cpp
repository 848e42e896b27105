/*
 * Fixes which columns begin every export row, in what order, and how each one gets its value. A
 * column's source picks the path: numbers come from the page or entry, header text passes through
 * page_field, and names are cut from the person record. Nothing is kept between calls; text is
 * returned as views.
 */
#include "export/common_columns.h"

#include <array>

#include "export/export_text.h"
#include "export/year_columns.h"
#include "store/person_layout.h"
#include "store/text_field.h"

namespace {
using enum CommonColumn::Source;
using enum HeaderField;

// A page's field, under the name the store gives it.
constexpr CommonColumn header_column(HeaderField field) {
  return {named_header_field(field).name, header, field};
}

// Table order is column order. The CSV writer joins neighbouring page-level columns, so year
// through notes, 21 columns, is formatted once per page; an entry column placed among them would
// split that run. Keep the 27 exact: a larger count compiles and adds a nameless header_no column.
constexpr std::array<CommonColumn, 27> kCommonColumns = {{
    {"header_no", header_no},
    {"entry_no", entry_no},
    {"slot", slot},
    {"year", year},
    header_column(state),
    header_column(county),
    header_column(district),
    header_column(post_office_or_city),
    header_column(ward),
    header_column(institution),
    header_column(supervisor_district),
    header_column(enumeration_district),
    header_column(written_page_no),
    header_column(printed_page_no),
    header_column(sheet_no),
    header_column(date),
    header_column(enumerator),
    header_column(street),
    header_column(house_no),
    header_column(dwelling_no),
    header_column(family_no),
    header_column(neighbors_1),
    header_column(neighbors_2),
    header_column(notes),
    {"surname", person, {}, kPersonSurname},
    {"given_names", person, {}, kPersonOtherNames},
    {"soundex", person, {}, kPersonSoundex},
}};

}  // namespace

std::span<const CommonColumn> common_columns() {
  return kCommonColumns;
}

std::string_view page_field(const CensusPage& page, HeaderField field) {
  if (!has_header_field(page.columns, field)) return {};
  return trimmed(header_field_text(page.header, field));
}

std::string_view page_field(const YearColumns& columns, const std::uint8_t* header,
                            HeaderField field) {
  // Tested before reading, so bytes stored under a field the form lacks never reach a row.
  if (!has_header_field(columns, field)) return {};
  const FieldPlace place = header_field_place(field);
  // No bounds check here: `header` must point to a whole header record.
  return trimmed(field_text({reinterpret_cast<const char*>(header) + place.offset, place.size}));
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
    // Text columns land here, so ask program_number() first; this 0 is no value.
    default:
      return 0;
  }
}

std::string_view common_value(const CensusPage& page, const CensusEntry& entry,
                              const CommonColumn& column, NumberDigits& digits) {
  // The number's text lasts only until `digits` is reused.
  if (program_number(column)) return number_text(common_number(page, entry, column), digits);
  if (column.source == header) return page_field(page, column.field);
  return record_field(*entry.bytes, column.place);
}
