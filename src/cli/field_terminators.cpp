#include "cli/field_terminators.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cli/field_ends.h"
#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/header_field.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

namespace {
bool terminated(const std::uint8_t* record, FieldPlace place) {
  return std::memchr(record + place.offset, 0, place.size) != nullptr;
}

// The places of `fields`, for their ends to be tested.
template <typename Field>
std::vector<FieldPlace> places_of(const std::vector<Field>& fields) {
  std::vector<FieldPlace> all;
  for (const Field& field : fields) all.push_back(field.place);
  return all;
}

// A text field of a header record and how a warning names it.
struct LabelledField {
  std::string_view label;
  FieldPlace place;
};

// The year, then the named fields in their order.
std::vector<LabelledField> labelled_header_fields() {
  std::vector<LabelledField> all{{"year", kHeaderYear}};
  for (const NamedHeaderField& field : kNamedHeaderFields) {
    all.push_back({field.label, header_field_place(field.field)});
  }
  return all;
}

// The header's text fields and their last bytes to test, laid out once.
struct HeaderFields {
  std::vector<LabelledField> fields = labelled_header_fields();
  FieldEnds<kHeaderRecordSize> ends{places_of(fields)};
};

const HeaderFields& header_fields() {
  static const HeaderFields fields;
  return fields;
}

// A text field of a person record and how a warning names it.
struct PersonField {
  std::string name;
  FieldPlace place;
};

std::vector<PersonField> common_fields() {
  return {{"the surname field", kPersonSurname},
          {"the Soundex code field", kPersonSoundex},
          {"the given names field", kPersonOtherNames}};
}

// The common fields, then those of the year's details: its population
// columns, or its household text fields.
std::vector<PersonField> fields_of(const CensusYear& year) {
  std::vector<PersonField> fields = common_fields();
  visit_schedule(
      year,
      [&](const HouseholdSchedule& s) {
        for (const HouseholdField& field : s.fields) {
          if (field.kind != FieldKind::text) continue;
          const auto offset = static_cast<std::size_t>(field.offset);
          fields.push_back({"the text field at byte " + std::to_string(offset),
                            {offset, static_cast<std::size_t>(field.width) + 1}});
        }
      },
      [&](const PopulationSchedule& s) {
        for (const PopulationColumn& column : s.columns) {
          const auto offset = static_cast<std::size_t>(column.offset);
          if (offset < kPersonDetails.offset) continue;
          fields.push_back({std::string("column ") + column.letter,
                            {offset, static_cast<std::size_t>(column.width) + 1}});
        }
      });
  return fields;
}

// The fields of one kind of person record, and their last bytes to test.
struct PersonFields {
  std::vector<PersonField> fields;
  FieldEnds<kPersonRecordSize> ends;

  explicit PersonFields(std::vector<PersonField> list)
      : fields(std::move(list)), ends(places_of(fields)) {}
};

// Laid out once, first for a record of no known year, then for each year in
// the order of the year table: the check runs over every person record.
const PersonFields& person_fields(const CensusYear* year) {
  static const auto table = [] {
    std::vector<PersonFields> all{PersonFields(common_fields())};
    for (const CensusYear& y : census_years()) all.emplace_back(fields_of(y));
    return all;
  }();
  if (year == nullptr) return table.front();
  return table[static_cast<std::size_t>(year - census_years().data()) + 1];
}
}  // namespace

void check_person_terminators(const std::uint8_t* person, std::uint64_t n, const CensusYear* year,
                              CheckFindings& found) {
  const PersonFields& kind = person_fields(year);
  if (kind.ends.all_nul(person)) return;
  for (const PersonField& field : kind.fields) {
    if (!terminated(person, field.place))
      found.person_warning(n, field.name, " has no closing NUL");
  }
}

void check_header_terminators(const std::uint8_t* header, std::uint64_t n, CheckFindings& found) {
  const HeaderFields& text = header_fields();
  if (text.ends.all_nul(header)) return;
  for (const LabelledField& field : text.fields) {
    if (!terminated(header, field.place)) {
      found.header_warning(n, "the ", field.label, " field has no closing NUL");
    }
  }
}
