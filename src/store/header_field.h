#pragma once

#include <span>
#include <string_view>

#include "store/header_record.h"

// The text fields of a header record, by name, for the tables of the
// header forms and of the printed pages.
enum class HeaderField {
  written_page_no,
  district,
  county,
  state,
  post_office_or_city,
  ward,
  institution,
  date,
  supervisor_district,
  enumeration_district,
  sheet_no,
  enumerator,
  street,
  house_no,
  dwelling_no,
  family_no,
  printed_page_no,
  neighbors_1,
  neighbors_2,
  notes,
};

// The field's slot in the record: its text width + 1 bytes.
std::span<char> header_field(HeaderRecord& header, HeaderField field);

// The field's text: its bytes up to the first NUL.
std::string_view header_field_text(const HeaderRecord& header, HeaderField field);
