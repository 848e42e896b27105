#include "report/print_census_page.h"

#include "report/census_years.h"
#include "schedules/household/household_print.h"
#include "schedules/population/page_box.h"
#include "store/header_file.h"

void create_printing_pages(SchedulePages& pages) {
  for (const CensusYear& year : census_years()) {
    if (year.household == nullptr) continue;
    TextPage& page = pages.household[static_cast<std::size_t>(year.household_page)];
    if (!page.allocated()) page = TextPage(kHouseholdPageWidth, year.household->page_height, 0);
  }
}

void print_census_page(std::ostream& report, const OpenDatabase& db, SchedulePages& pages,
                       std::uint16_t n) {
  const HeaderRecord header = read_header(db.header_file, n);
  const CensusYear* year = find_census_year(header_year(header));
  if (year == nullptr) return;
  if (year->household != nullptr) {
    TextPage& page = pages.household[static_cast<std::size_t>(year->household_page)];
    print_page(report, db, *year->household, page, header);
  } else {
    print_page(report, db, *year->population, header);
  }
}
