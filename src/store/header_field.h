#pragma once

#include <array>
#include <cstddef>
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

// What a header form does to a field when it is finished: keeps it as
// typed, or puts it in capitals, or capitalises each word (after moving the
// text to the left first, for the names of places).
enum class HeaderFieldFinish { as_typed, capitals, capitalised_words, left_capitalised_words };

// A header field as the world outside the record names it: `name` is its
// column in the exports (CSV, SQLite, the workbook) and in the compare's
// output, `label` the words a message uses for it.
struct NamedHeaderField {
  HeaderField field;
  std::string_view name;
  std::string_view label;
  HeaderFieldFinish finish = HeaderFieldFinish::as_typed;
};

// Every named field, in the order of HeaderField.
inline constexpr std::array<NamedHeaderField, 20> kNamedHeaderFields = {{
    {HeaderField::written_page_no, "written_page_no", "written page number"},
    {HeaderField::district, "district", "district", HeaderFieldFinish::left_capitalised_words},
    {HeaderField::county, "county", "county", HeaderFieldFinish::left_capitalised_words},
    {HeaderField::state, "state", "state", HeaderFieldFinish::capitals},
    {HeaderField::post_office_or_city, "post_office_or_city", "post office or city"},
    {HeaderField::ward, "ward", "ward"},
    {HeaderField::institution, "institution", "institution"},
    {HeaderField::date, "date", "date", HeaderFieldFinish::capitalised_words},
    {HeaderField::supervisor_district, "supervisor_district", "supervisor's district"},
    {HeaderField::enumeration_district, "enumeration_district", "enumeration district"},
    {HeaderField::sheet_no, "sheet_no", "sheet number"},
    {HeaderField::enumerator, "enumerator", "enumerator"},
    {HeaderField::street, "street", "street"},
    {HeaderField::house_no, "house_no", "house number"},
    {HeaderField::dwelling_no, "dwelling_no", "dwelling number"},
    {HeaderField::family_no, "family_no", "family number"},
    {HeaderField::printed_page_no, "printed_page_no", "page number"},
    {HeaderField::neighbors_1, "neighbors_1", "first neighbors"},
    {HeaderField::neighbors_2, "neighbors_2", "second neighbors"},
    {HeaderField::notes, "notes", "notes"},
}};

constexpr const NamedHeaderField& named_header_field(HeaderField field) {
  return kNamedHeaderFields[static_cast<std::size_t>(field)];
}

static_assert([] {
  for (std::size_t i = 0; i < kNamedHeaderFields.size(); ++i) {
    if (static_cast<std::size_t>(kNamedHeaderFields[i].field) != i) return false;
  }
  return kNamedHeaderFields.back().field == HeaderField::notes;
}());

// Whether the finished form chooses the field's letter case, not the
// transcriber: two transcriptions of it agree whatever their case.
constexpr bool header_field_case_free(HeaderField field) {
  return named_header_field(field).finish != HeaderFieldFinish::as_typed;
}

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

// Where the field lies in the record's bytes.
FieldPlace header_field_place(HeaderField field);

// The field's text: its bytes up to the first NUL.
std::string_view header_field_text(const HeaderRecord& header, HeaderField field);
