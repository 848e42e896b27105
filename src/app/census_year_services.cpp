#include "app/census_year_services.h"

#include "schedules/household/household_entry.h"
#include "schedules/population/entry_form.h"

void enter_census_persons(Console& con, OpenDatabase& db, SchedulePages& pages,
                          const CensusYear& year, std::uint16_t header_no,
                          HeaderRecord& header_copy) {
  if (year.household != nullptr) {
    TextPage& page = pages.household[static_cast<std::size_t>(year.household_page)];
    enter_persons(con, db, pages.view, *year.household, page, header_no, header_copy);
  } else {
    enter_persons(con, db, pages.view, pages.grid, *year.population, header_no, header_copy);
  }
}

namespace {
// As wide as the strip's row: a page of no census year clears what the
// page before it showed there.
constexpr std::size_t kBlankStripWidth = 78;
}  // namespace

std::string census_column_strip(const CensusYear* year) {
  if (year == nullptr) return std::string(kBlankStripWidth, ' ');
  if (year->household != nullptr) return std::string(static_cast<std::size_t>(year->household->column_strip_length), ' ');
  return std::string(year->population->column_strip);
}
