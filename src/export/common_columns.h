#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "export/census_pages.h"
#include "export/year_columns.h"
#include "store/header_field.h"

// The columns every export row starts with, whatever its year: where the
// entry stands (page, record, slot), the page's place and numbers, the
// neighbours and notes where transcribers keep film, roll and image, and
// the entry's names. Always filled from the entry's own page, never left to be
// read from the row above; a field the year's header form lacks is empty.
struct CommonColumn {
  enum class Source { header_no, entry_no, slot, year, header, person };
  std::string_view name;
  Source source;
  HeaderField field = HeaderField::notes;  // for Source::header
  FieldPlace place = {};                   // for Source::person: in the person record
};

std::span<const CommonColumn> common_columns();

// Whether the column's value is the same for every entry of a page.
inline bool page_level(const CommonColumn& column) {
  using enum CommonColumn::Source;
  return column.source == header_no || column.source == year || column.source == header;
}

// Whether the column holds a number the program itself gives (a record's
// number, a slot, the year of the page's form) rather than what was typed.
inline bool program_number(const CommonColumn& column) {
  using enum CommonColumn::Source;
  return column.source == header_no || column.source == entry_no || column.source == slot ||
         column.source == year;
}

// The number of a column that program_number() says holds one.
std::uint32_t common_number(const CensusPage& page, const CensusEntry& entry,
                            const CommonColumn& column);

// The value in code page 437, padding trimmed; a number is written into
// `digits`.
std::string_view common_value(const CensusPage& page, const CensusEntry& entry,
                              const CommonColumn& column, NumberDigits& digits);

// The header field's text on the page, padding trimmed; empty where the
// year's form lacks the field.
std::string_view page_field(const CensusPage& page, HeaderField field);
// The same read from the header record's bytes where they lie, for a page
// of the year of `columns`.
std::string_view page_field(const YearColumns& columns, const std::uint8_t* header,
                            HeaderField field);
