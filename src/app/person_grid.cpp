#include "app/person_grid.h"

#include <vector>

#include "console/program_exit.h"
#include "report/census_years.h"
#include "schedules/household/household_page.h"
#include "schedules/population/person_row.h"
#include "store/person_file.h"

namespace {
// Population pages are drawn on the grid; every later year counts as one.
constexpr int kFirstGridYear = 1850;

void draw_entry(Console& con, SchedulePages& pages, TextPage& installed, const CensusYear* year,
                int index, const PersonRecord& entry) {
  if (year == nullptr) {
    con.write_plain("\n\n\n\aIn function 'show_all_people' \n");
    throw ProgramExit(kExitAbnormal, "In function 'show_all_people'");
  }
  if (year->household != nullptr) {
    TextPage& page = pages.household[static_cast<std::size_t>(year->household_page)];
    draw_household(con, pages.view, *year->household, page, entry);
    show_page(con, pages.view, page, 2, 1);
    installed = page;
  } else {
    draw_person_row(pages.grid, *year->population, index, entry);
  }
}
}  // namespace

void show_all_people(Console& con, OpenDatabase& db, SchedulePages& pages, TextPage& installed,
                     const HeaderRecord& header) {
  const int year_number = header_year(header);
  const CensusYear* year = find_census_year(year_number);
  const std::vector<PersonRecord> entries = read_page_entries(db.person_file, header);
  clear_grid_page(pages.grid);
  set_view_rect(pages.view, 2, 8, 79, 19);
  for (std::size_t j = 0; j < entries.size(); ++j) {
    draw_entry(con, pages, installed, year, static_cast<int>(j), entries[j]);
  }
  if (year_number >= kFirstGridYear) {
    set_grid_position(pages.grid, 1, 1);
    show_grid(con, pages.view, pages.grid, 1, 1);
    installed = grid_page_view(pages.grid);
  }
}
