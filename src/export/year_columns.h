#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schedules/census_years.h"
#include "store/field_place.h"
#include "store/header_field.h"
#include "store/person_record.h"

// A census year's own columns as the exports name and read them, taken from
// the year's tables: for a population year its lettered columns in the
// order of the form, named by letter and short name ("e_age"); for a
// household year each field of its form after the names, named from its
// caption ("males_16_upwards") or its short name.
struct ExportColumn {
  enum class Kind { text, count };
  std::string name;
  std::string_view caption;  // as the form shows it, for notes and headings
  std::string_view short_name;
  FieldPlace place;  // in the person record
  Kind kind;
  // Whether the entry form upper-cases or capitalises the column's text
  // whatever was typed, so that its case says nothing.
  bool case_free = false;
};

struct YearColumns {
  int year;
  bool household;
  std::vector<ExportColumn> columns;
  // Whether the year's header form has each field; a field it lacks is
  // never shown, whatever its bytes hold.
  std::vector<bool> header_fields;  // by HeaderField
};

// Made once for all the years of the table; `year` is one of its rows.
const YearColumns& year_columns(const CensusYear& year);

bool has_header_field(const YearColumns& columns, HeaderField field);

// The column of the year whose short name is `short_name` ("age", "sex",
// "relationship"), or nullptr.
const ExportColumn* find_column(const YearColumns& columns, std::string_view short_name);

// Room for a number written out.
using NumberDigits = std::array<char, 12>;
std::string_view number_text(std::uint32_t number, NumberDigits& digits);

// The text of a field of the record: its bytes up to the first NUL, padding
// trimmed. The record may be given by its bytes where they lie, as in a
// mapping of the file.
std::string_view record_field(const PersonBytes& person, FieldPlace place);
std::string_view record_field(const std::uint8_t* person, FieldPlace place);

// A count as the household page shows it: the byte read as a signed
// number and widened to 16 bits. 0 is a count never entered.
std::uint16_t count_number(std::uint8_t byte);

// The count written out (into `digits`); empty for 0, a count never
// entered.
std::string_view count_value(std::uint8_t byte, NumberDigits& digits);

// The column's value in code page 437, padding trimmed; a count the number
// the form shows (written into `digits`), empty when none was entered.
std::string_view column_value(const PersonBytes& person, const ExportColumn& column,
                              NumberDigits& digits);
std::string_view column_value(const std::uint8_t* person, const ExportColumn& column,
                              NumberDigits& digits);

// "Males 16 & Upwards" as "males_16_upwards".
std::string name_from_caption(std::string_view caption);
