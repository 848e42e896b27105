/*
 * Maps a form field to its bytes in a person record. The names have members of their own; other
 * fields lie in the details block, at the offset given by the year's schedule.
 */
#include "schedules/household/household_field.h"

#include <algorithm>
#include <type_traits>

#include "store/person_layout.h"

namespace {

// Offsets count from the start of the record, so a field 3 bytes past the start of the details
// gives index 3. A name field must not come here: its offset is not one into the details.
std::size_t detail_index(const HouseholdField& field) {
  return static_cast<std::size_t>(field.offset) - kPersonDetails.offset;
}

// For a record and for a record that may not be changed alike.
template <typename Person>
auto text_span(Person& person, const HouseholdField& field) {
  using Char = std::remove_reference_t<decltype(person.surname[0])>;
  switch (field.kind) {
    case FieldKind::surname:
      return std::span<Char>(person.surname);
    case FieldKind::other_names:
      return std::span<Char>(person.other_names);
    default:
      return std::span<Char>(person.details)
          .subspan(detail_index(field), static_cast<std::size_t>(field.width) + 1);
  }
}

}  // namespace

std::span<char> text_bytes(PersonRecord& person, const HouseholdField& field) {
  return text_span(person, field);
}

std::string_view stored_text(const PersonRecord& person, const HouseholdField& field) {
  const auto bytes = text_span(person, field);
  // Without a NUL the text is the whole span, so the search stays inside the field.
  const auto end = std::find(bytes.begin(), bytes.end(), '\0');
  return std::string_view(bytes.data(), static_cast<std::size_t>(end - bytes.begin()));
}

char& count_byte(PersonRecord& person, const HouseholdField& field) {
  return person.details[detail_index(field)];
}

char count_byte(const PersonRecord& person, const HouseholdField& field) {
  return person.details[detail_index(field)];
}
