#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "store/header_layout.h"

// One census page header as the program holds it. Every text field is its
// width + 1 bytes: after a header form has filled it, `width` characters
// padded with spaces and a NUL; never filled, all zero. A year uses only the
// fields its header form offers; the others stay zero.
//
// A value-initialised HeaderRecord{} is the empty header: every byte zero.
struct HeaderRecord {
  char year[kHeaderYear.size];  // "1790" to "1920"
  char written_page_no[kHeaderWrittenPageNo.size];
  char district[kHeaderDistrict.size];
  char county[kHeaderCounty.size];
  char state[kHeaderState.size];
  char post_office_or_city[kHeaderPostOfficeOrCity.size];
  char ward[kHeaderWard.size];
  char institution[kHeaderInstitution.size];
  char date[kHeaderDate.size];
  char supervisor_district[kHeaderSupervisorDistrict.size];
  char enumeration_district[kHeaderEnumerationDistrict.size];
  char sheet_no[kHeaderSheetNo.size];
  char enumerator[kHeaderEnumerator.size];
  char street[kHeaderStreet.size];
  char house_no[kHeaderHouseNo.size];
  char dwelling_no[kHeaderDwellingNo.size];
  char family_no[kHeaderFamilyNo.size];
  char printed_page_no[kHeaderPrintedPageNo.size];
  char neighbors[2][kHeaderNeighbors[0].size];
  char notes[kHeaderNotes.size];
  // Person record numbers of the page's entries. Filled from slot 0 without
  // holes: the entries end at the first 0 or after the last slot.
  std::array<std::uint32_t, kPersonSlotCount> person_slots;
};

using HeaderBytes = std::array<std::uint8_t, kHeaderRecordSize>;

// The record as it lies in the header file. The reserved bytes are zero.
HeaderBytes encode_header(const HeaderRecord& header);
HeaderRecord decode_header(std::span<const std::uint8_t, kHeaderRecordSize> bytes);

// A header of 495 zero bytes: the scratch header, record 1 of every header
// file.
HeaderRecord empty_header();

// Whether a header written back reads back the same: compares, as
// NUL-terminated text, printed_page_no, district, county, state, date, both
// neighbour lines, notes and family_no, then the 24 slots. The other fields
// (year, written_page_no, enumerator and those of the later years) do not
// count.
bool headers_equal(const HeaderRecord& a, const HeaderRecord& b);

// `year` read as a decimal number, 0 when it holds none. Only 1790 to 1920
// in steps of ten, without 1890, name a census year.
int header_year(const HeaderRecord& header);
// The same read straight from a header record's bytes.
int header_year(const std::uint8_t* header);

// The number of entries of the page: the slots before the first empty one.
std::size_t entry_count(const HeaderRecord& header);
