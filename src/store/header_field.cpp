#include "store/header_field.h"

#include <algorithm>

using enum HeaderField;

std::span<char> header_field(HeaderRecord& h, HeaderField field) {
  switch (field) {
    case written_page_no: return h.written_page_no;
    case district: return h.district;
    case county: return h.county;
    case state: return h.state;
    case post_office_or_city: return h.post_office_or_city;
    case ward: return h.ward;
    case institution: return h.institution;
    case date: return h.date;
    case supervisor_district: return h.supervisor_district;
    case enumeration_district: return h.enumeration_district;
    case sheet_no: return h.sheet_no;
    case enumerator: return h.enumerator;
    case street: return h.street;
    case house_no: return h.house_no;
    case dwelling_no: return h.dwelling_no;
    case family_no: return h.family_no;
    case printed_page_no: return h.printed_page_no;
    case neighbors_1: return h.neighbors[0];
    case neighbors_2: return h.neighbors[1];
    case notes: return h.notes;
  }
  return {};
}

std::string_view header_field_text(const HeaderRecord& header, HeaderField field) {
  // Every field's slot has room for its terminating NUL; the const_cast only
  // reuses the one table of slots above.
  const std::span<const char> slot = header_field(const_cast<HeaderRecord&>(header), field);
  return {slot.data(), static_cast<std::size_t>(std::find(slot.begin(), slot.end(), '\0') - slot.begin())};
}
