#include "cli/field_terminators.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/header_field.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

namespace {
// A field filled by a form ends in its NUL, one never filled is all NULs:
// the last byte nearly always tells.
bool terminated(const std::uint8_t* record, std::size_t offset, std::size_t size) {
  return record[offset + size - 1] == 0 || std::memchr(record + offset, 0, size) != nullptr;
}

// A text field of a person record and how a warning names it.
struct PersonField {
  std::string name;
  std::size_t offset;
  std::size_t size;
};

std::vector<PersonField> common_fields() {
  return {{"the surname field", kPersonSurname.offset, kPersonSurname.size},
          {"the Soundex code field", kPersonSoundex.offset, kPersonSoundex.size},
          {"the given names field", kPersonOtherNames.offset, kPersonOtherNames.size}};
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
          fields.push_back({"the text field at byte " + std::to_string(offset), offset,
                            static_cast<std::size_t>(field.width) + 1});
        }
      },
      [&](const PopulationSchedule& s) {
        for (const PopulationColumn& column : s.columns) {
          const auto offset = static_cast<std::size_t>(column.offset);
          if (offset < kPersonDetails.offset) continue;
          fields.push_back({std::string("column ") + column.letter, offset,
                            static_cast<std::size_t>(column.width) + 1});
        }
      });
  return fields;
}

// Laid out once, first for a record of no known year, then for each year in
// the order of the year table: the check runs over every person record.
const std::vector<PersonField>& person_fields(const CensusYear* year) {
  static const auto table = [] {
    std::vector<std::vector<PersonField>> all{common_fields()};
    for (const CensusYear& y : census_years()) all.push_back(fields_of(y));
    return all;
  }();
  if (year == nullptr) return table.front();
  return table[static_cast<std::size_t>(year - census_years().data()) + 1];
}
}  // namespace

void check_person_terminators(const std::uint8_t* person, std::uint64_t n, const CensusYear* year,
                              CheckFindings& found) {
  for (const PersonField& field : person_fields(year)) {
    if (!terminated(person, field.offset, field.size)) {
      found.person_warning(n, field.name + " has no closing NUL");
    }
  }
}

void check_header_terminators(const std::uint8_t* header, std::uint64_t n, CheckFindings& found) {
  const auto check = [&](std::string_view label, FieldPlace place) {
    if (!terminated(header, place.offset, place.size)) {
      found.header_warning(n, "the " + std::string(label) + " field has no closing NUL");
    }
  };
  check("year", kHeaderYear);
  for (const NamedHeaderField& field : kNamedHeaderFields) {
    check(field.label, header_field_place(field.field));
  }
}
