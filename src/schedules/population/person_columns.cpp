/*
 * Finds a column's bytes in a person record and applies its finishing rule to them. Lookup goes by
 * the column's offset, so the schedule's table alone decides where a text lies. finish_columns
 * works in place and has to run before surnames are settled, because Soundex codes are taken from
 * the finished text.
 */
#include "schedules/population/person_columns.h"

#include <algorithm>
#include <cstddef>

#include "store/person_layout.h"
#include "text/text_routines.h"

namespace {
template <typename Person>
auto field_of(Person& person, const PopulationColumn& column) {
  const auto size = static_cast<std::size_t>(column.width) + 1;
  const auto offset = static_cast<std::size_t>(column.offset);
  if (offset == kPersonSurname.offset) return std::span(person.surname).first(size);
  if (offset == kPersonOtherNames.offset) return std::span(person.other_names).first(size);
  // Positions here count from the start of the details: in 1850 the age takes bytes 0 to 5, the
  // sex bytes 6 and 7.
  return std::span(person.details).subspan(offset - kPersonDetails.offset, size);
}
}  // namespace

std::span<char> column_field(PersonRecord& person, const PopulationColumn& column) {
  return field_of(person, column);
}

// The view points into `person` and must not outlive it.
std::string_view column_text(const PersonRecord& person, const PopulationColumn& column) {
  const auto text = field_of(person, column).first(static_cast<std::size_t>(column.width));
  return {text.begin(), std::find(text.begin(), text.end(), '\0')};
}

void finish_columns(const PopulationSchedule& s, PersonRecord& person) {
  for (const PopulationColumn& column : s.columns) {
    const std::span<char> field = column_field(person, column);
    // A rewritten record gets the NUL every field is stored with, which a
    // damaged one may lack.
    field.back() = '\0';
    const std::span<char> text = field;
    switch (column.finish) {
      case ColumnFinish::none:
        break;
      // Ditto marks are left to store_page_entries, which knows the surname above.
      case ColumnFinish::surname:
        upper_case(left_justify(text));
        break;
      case ColumnFinish::words:
        capitalize_words(left_justify(text));
        break;
      case ColumnFinish::age:
        trim_right_unless_blank(text);
        break;
      case ColumnFinish::upper_case:
        upper_case(text);
        break;
    }
  }
}
