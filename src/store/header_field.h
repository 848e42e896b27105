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

// The one list of a header's named text fields: calls visit(field, slot,
// place) for each, in the order of HeaderField, with its slot in `h` and
// its place in the record's bytes. The slot of a named field, the encoding
// and the decoding all go through it. `Header` is HeaderRecord, const or
// not.
template <typename Header, typename Visit>
void for_each_header_field(Header& h, Visit visit) {
  using enum HeaderField;
  visit(written_page_no, h.written_page_no, kHeaderWrittenPageNo);
  visit(district, h.district, kHeaderDistrict);
  visit(county, h.county, kHeaderCounty);
  visit(state, h.state, kHeaderState);
  visit(post_office_or_city, h.post_office_or_city, kHeaderPostOfficeOrCity);
  visit(ward, h.ward, kHeaderWard);
  visit(institution, h.institution, kHeaderInstitution);
  visit(date, h.date, kHeaderDate);
  visit(supervisor_district, h.supervisor_district, kHeaderSupervisorDistrict);
  visit(enumeration_district, h.enumeration_district, kHeaderEnumerationDistrict);
  visit(sheet_no, h.sheet_no, kHeaderSheetNo);
  visit(enumerator, h.enumerator, kHeaderEnumerator);
  visit(street, h.street, kHeaderStreet);
  visit(house_no, h.house_no, kHeaderHouseNo);
  visit(dwelling_no, h.dwelling_no, kHeaderDwellingNo);
  visit(family_no, h.family_no, kHeaderFamilyNo);
  visit(printed_page_no, h.printed_page_no, kHeaderPrintedPageNo);
  visit(neighbors_1, h.neighbors[0], kHeaderNeighbors[0]);
  visit(neighbors_2, h.neighbors[1], kHeaderNeighbors[1]);
  visit(notes, h.notes, kHeaderNotes);
}

// The field's slot in the record: its text width + 1 bytes.
std::span<char> header_field(HeaderRecord& header, HeaderField field);
std::span<const char> header_field(const HeaderRecord& header, HeaderField field);

// The field's text: its bytes up to the first NUL.
std::string_view header_field_text(const HeaderRecord& header, HeaderField field);
