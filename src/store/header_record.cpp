/*
 * Converts header records between their struct and their file bytes, and answers questions about
 * them. Encoding and decoding walk the same list of text fields and then the person slots, so the
 * two stay mirror images.
 */
#include "store/header_record.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "store/header_field.h"
#include "store/header_slots.h"
#include "store/little_endian.h"
#include "store/text_field.h"

namespace {

// Calls visit(field, place) for every text field with its place in the
// record: the year, which no form edits by name, and the named fields.
template <typename Header, typename Visit>
void for_each_text_field(Header& h, Visit visit) {
  // The year is no HeaderField, so for_each_header_field does not visit it; without this line it
  // would be lost in both directions.
  visit(h.year, kHeaderYear);
  for_each_header_field(h,
                        [&](HeaderField, auto& field, FieldPlace place) { visit(field, place); });
}

}  // namespace

HeaderBytes encode_header(const HeaderRecord& header) {
  // The zero start is what keeps the reserved bytes zero, as no field covers them.
  HeaderBytes bytes{};
  for_each_text_field(header, [&](const auto& field, FieldPlace place) {
    // Copies the whole slot, including whatever follows the NUL; the member's size comes from the
    // same constant as place.size.
    std::memcpy(bytes.data() + place.offset, field, place.size);
  });
  for (std::size_t slot = 0; slot < kPersonSlotCount; ++slot) {
    put_u32(bytes.data() + person_slot_offset(slot), header.person_slots[slot]);
  }
  return bytes;
}

HeaderRecord decode_header(std::span<const std::uint8_t, kHeaderRecordSize> bytes) {
  HeaderRecord header{};
  for_each_text_field(header, [&](auto& field, FieldPlace place) {
    std::memcpy(field, bytes.data() + place.offset, place.size);
  });
  for (std::size_t slot = 0; slot < kPersonSlotCount; ++slot) {
    header.person_slots[slot] = slot_at(bytes.data(), slot);
  }
  return header;
}

HeaderRecord empty_header() {
  return HeaderRecord{};
}

bool headers_equal(const HeaderRecord& a, const HeaderRecord& b) {
  // Bytes after the NUL do not count, but padding does: a field of spaces differs from one that is
  // all zero.
  const auto same = [](const auto& x, const auto& y) { return field_text(x) == field_text(y); };
  return same(a.printed_page_no, b.printed_page_no) && same(a.district, b.district) &&
         same(a.county, b.county) && same(a.state, b.state) && same(a.date, b.date) &&
         same(a.neighbors[0], b.neighbors[0]) && same(a.neighbors[1], b.neighbors[1]) &&
         same(a.notes, b.notes) && same(a.family_no, b.family_no) &&
         a.person_slots == b.person_slots;
}

namespace {
int year_number(std::string_view text) {
  // In a text without anything but spaces the search gives npos; min turns that into the full
  // length, which leaves nothing to parse.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  int year = 0;
  // Stops at the first non-digit and leaves `year` at 0 when there is no number: " 185" gives 185,
  // "18x0" gives 18.
  std::from_chars(text.data(), text.data() + text.size(), year);
  return year;
}
}  // namespace

int header_year(const HeaderRecord& header) {
  return year_number(field_text(header.year));
}

// Looks only at the year's five bytes, which spares decoding the record.
int header_year(const std::uint8_t* header) {
  return year_number(
      field_text({reinterpret_cast<const char*>(header) + kHeaderYear.offset, kHeaderYear.size}));
}

std::size_t entry_count(const HeaderRecord& header) {
  // Slots holding 7, 9, 0, 12 count as 2, since the first 0 ends the entries.
  return filled_slots([&](std::size_t i) { return header.person_slots[i]; });
}
