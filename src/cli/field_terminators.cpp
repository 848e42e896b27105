#include "cli/field_terminators.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

constexpr NamedField kPersonFields[] = {
    {"surname", kPersonSurname},
    {"Soundex code", kPersonSoundex},
    {"given names", kPersonOtherNames},
};

// A field filled by a form ends in its NUL, one never filled is all NULs:
// the last byte nearly always tells.
bool terminated(const std::uint8_t* record, std::size_t offset, std::size_t size) {
  return record[offset + size - 1] == 0 || std::memchr(record + offset, 0, size) != nullptr;
}

// The column fields of a population year that lie in the details: the
// surname and given names are the common fields, checked already.
struct ColumnField {
  char letter;
  std::size_t offset;
  std::size_t size;
};

std::vector<ColumnField> detail_columns(const PopulationSchedule& s) {
  std::vector<ColumnField> fields;
  for (const ColumnSpec& column : s.columns) {
    const auto offset = static_cast<std::size_t>(column.offset);
    if (offset >= kPersonDetails.offset) {
      fields.push_back({column.letter, offset, static_cast<std::size_t>(column.width) + 1});
    }
  }
  return fields;
}

// Laid out once for all the years: the check runs over every person record.
const std::vector<ColumnField>& detail_columns_of(const PopulationSchedule& s) {
  static const auto table = [] {
    std::vector<std::pair<const PopulationSchedule*, std::vector<ColumnField>>> all;
    for (const CensusYear& year : census_years()) {
      if (year.population != nullptr)
        all.emplace_back(year.population, detail_columns(*year.population));
    }
    return all;
  }();
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& entry) { return entry.first == &s; })
      ->second;
}

void check_population_columns(const std::uint8_t* person, std::uint64_t n,
                              const PopulationSchedule& s, CheckFindings& found) {
  for (const ColumnField& column : detail_columns_of(s)) {
    if (!terminated(person, column.offset, column.size)) {
      found.person_warning(n, std::string("column ") + column.letter + " has no closing NUL");
    }
  }
}

void check_household_texts(const std::uint8_t* person, std::uint64_t n, const HouseholdSchedule& s,
                           CheckFindings& found) {
  for (const HouseholdField& field : s.fields) {
    if (field.kind != FieldKind::text) continue;
    const auto offset = static_cast<std::size_t>(field.offset);
    if (!terminated(person, offset, static_cast<std::size_t>(field.width) + 1)) {
      found.person_warning(
          n, "the text field at byte " + std::to_string(offset) + " has no closing NUL");
    }
  }
}

}  // namespace

void check_person_terminators(const std::uint8_t* person, std::uint64_t n, const CensusYear* year,
                              CheckFindings& found) {
  for (const NamedField& field : kPersonFields) {
    if (!terminated(person, field.place.offset, field.place.size)) {
      found.person_warning(n, std::string("the ") + field.name + " field has no closing NUL");
    }
  }
  if (year == nullptr) return;
  if (year->population != nullptr) check_population_columns(person, n, *year->population, found);
  if (year->household != nullptr) check_household_texts(person, n, *year->household, found);
}

void check_header_terminators(const std::uint8_t* header, std::uint64_t n, CheckFindings& found) {
  for (const NamedField& field : kHeaderFields) {
    if (!terminated(header, field.place.offset, field.place.size)) {
      found.header_warning(n, std::string("the ") + field.name + " field has no closing NUL");
    }
  }
}
