/*
 * Passes the shell's requests on to the kind of schedule a census year has, household or
 * population. visit_schedule picks the matching lambda, so both must answer the same type.
 */
#include "app/census_year_services.h"

#include "app/entry_form.h"
#include "app/household_entry.h"

// Both kinds share pages.view. A household schedule brings its own page, while a population
// schedule uses the common grid and is the only one to receive `other_years`.
std::error_code enter_census_persons(Console& con, OpenDatabase& db, SchedulePages& pages,
                                     const CensusYear& year, std::uint16_t header_no,
                                     HeaderRecord& header_copy, const EntryAction& other_years) {
  return visit_schedule(
      year,
      [&](const HouseholdSchedule& s) {
        return enter_persons(con, db, pages.view, s, pages.household_page(s), header_no,
                             header_copy);
      },
      [&](const PopulationSchedule& s) {
        return enter_persons(con, db, pages.view, pages.grid, s, header_no, header_copy,
                             other_years);
      });
}

namespace {
// As wide as the strip's row: a page of no census year clears what the
// page before it showed there.
constexpr std::size_t kBlankStripWidth = 78;
}  // namespace

std::string census_column_strip(const CensusYear* year) {
  if (year == nullptr) return std::string(kBlankStripWidth, ' ');
  return visit_schedule(
      *year,
      [](const HouseholdSchedule& s) {
        // A household schedule has no letters to show, only blanks of its own strip length.
        return std::string(static_cast<std::size_t>(s.column_strip_length), ' ');
      },
      [](const PopulationSchedule& s) { return std::string(s.column_strip); });
}
