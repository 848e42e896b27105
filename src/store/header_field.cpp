/*
 * Finds a header's text field, or its place in the record, by running through
 * for_each_header_field, so that the list of fields is kept in one place.
 */
#include "store/header_field.h"

#include "store/text_field.h"

namespace {
template <typename Header>
auto slot_of(Header& header, HeaderField wanted) {
  // Takes the span type of the matching overload: const characters for a const header.
  decltype(header_field(header, wanted)) found;
  for_each_header_field(header, [&](HeaderField field, auto& slot, FieldPlace) {
    if (field == wanted) found = slot;
  });
  return found;
}
}  // namespace

std::span<char> header_field(HeaderRecord& header, HeaderField field) {
  return slot_of(header, field);
}

std::span<const char> header_field(const HeaderRecord& header, HeaderField field) {
  return slot_of(header, field);
}

FieldPlace header_field_place(HeaderField field) {
  // Built once, on the first call; the empty record only gives the visitor something to walk over.
  static const auto places = [] {
    std::array<FieldPlace, kNamedHeaderFields.size()> all{};
    const HeaderRecord empty{};
    for_each_header_field(empty, [&](HeaderField f, const auto&, FieldPlace place) {
      all[static_cast<std::size_t>(f)] = place;
    });
    return all;
  }();
  return places[static_cast<std::size_t>(field)];
}

std::string_view header_field_text(const HeaderRecord& header, HeaderField field) {
  return field_text(header_field(header, field));
}
