#include "cli/field_terminators.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cli/field_ends.h"
#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

namespace {
struct NamedField {
  const char* name;
  FieldPlace place;
};

constexpr NamedField kHeaderFields[] = {
    {"year", kHeaderYear},
    {"written page number", kHeaderWrittenPageNo},
    {"district", kHeaderDistrict},
    {"county", kHeaderCounty},
    {"state", kHeaderState},
    {"post office or city", kHeaderPostOfficeOrCity},
    {"ward", kHeaderWard},
    {"institution", kHeaderInstitution},
    {"date", kHeaderDate},
    {"supervisor's district", kHeaderSupervisorDistrict},
    {"enumeration district", kHeaderEnumerationDistrict},
    {"sheet number", kHeaderSheetNo},
    {"enumerator", kHeaderEnumerator},
    {"street", kHeaderStreet},
    {"house number", kHeaderHouseNo},
    {"dwelling number", kHeaderDwellingNo},
    {"family number", kHeaderFamilyNo},
    {"page number", kHeaderPrintedPageNo},
    {"first neighbors", kHeaderNeighbors[0]},
    {"second neighbors", kHeaderNeighbors[1]},
    {"notes", kHeaderNotes},
};

bool terminated(const std::uint8_t* record, FieldPlace place) {
  return std::memchr(record + place.offset, 0, place.size) != nullptr;
}

const FieldEnds<kHeaderRecordSize>& header_field_ends() {
  static const FieldEnds<kHeaderRecordSize> ends = [] {
    std::vector<FieldPlace> places;
    for (const NamedField& field : kHeaderFields) places.push_back(field.place);
    return FieldEnds<kHeaderRecordSize>(places);
  }();
  return ends;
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
      : fields(std::move(list)), ends(places(fields)) {}

  static std::vector<FieldPlace> places(const std::vector<PersonField>& fields) {
    std::vector<FieldPlace> all;
    for (const PersonField& field : fields) all.push_back(field.place);
    return all;
  }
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
  if (header_field_ends().all_nul(header)) return;
  for (const NamedField& field : kHeaderFields) {
    if (!terminated(header, field.place)) {
      found.header_warning(n, "the ", field.name, " field has no closing NUL");
    }
  }
}
