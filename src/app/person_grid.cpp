#include "app/person_grid.h"

#include <optional>
#include <vector>

#include "report/census_years.h"
#include "schedules/household/household_page.h"
#include "schedules/population/person_row.h"
#include "store/person_file.h"

namespace {
// Population pages are drawn on the grid; every later year counts as one.
constexpr int kFirstGridYear = 1850;
constexpr int kNoYearColumn = 3;
constexpr int kNoYearRow = 9;
constexpr const char* kNoCensusYearLine =
    "This page belongs to no census year: its entries cannot be shown.";

void draw_entry(Console& con, SchedulePages& pages, TextPage*& installed, const CensusYear& year,
                int index, const std::optional<PersonRecord>& entry) {
  if (year.household != nullptr) {
    TextPage& page = pages.household[static_cast<std::size_t>(year.household_page)];
    if (entry) {
      draw_household(con, pages.view, *year.household, page, *entry);
    } else {
      draw_unreadable_household(con, pages.view, *year.household, page);
    }
    show_page(con, pages.view, page, 2, 1);
    installed = &page;
  } else if (entry) {
    draw_person_row(pages.grid, *year.population, index, *entry);
  } else {
    draw_unreadable_row(pages.grid, *year.population, index);
  }
}

// A page whose year names no census has no layout to draw its entries
// with: it is shown by its header alone, with a line that says why.
void show_no_census_year(Console& con, TextPage*& installed, const HeaderRecord& header) {
  installed = nullptr;
  if (headers_equal(header, empty_header())) return;
  con.set_normal();
  con.write_at(kNoYearColumn, kNoYearRow, kNoCensusYearLine);
}
}  // namespace

void show_all_people(Console& con, OpenDatabase& db, SchedulePages& pages, TextPage*& installed,
                     const HeaderRecord& header) {
  const int year_number = header_year(header);
  const CensusYear* year = find_census_year(year_number);
  clear_grid_page(pages.grid);
  pages.view = kPageView;
  if (year == nullptr) {
    show_no_census_year(con, installed, header);
    return;
  }
  const std::vector<std::optional<PersonRecord>> entries =
      read_page_entries(db.person_file, header);
  for (std::size_t j = 0; j < entries.size(); ++j) {
    draw_entry(con, pages, installed, *year, static_cast<int>(j), entries[j]);
  }
  if (year_number >= kFirstGridYear) {
    set_grid_position(pages.grid, 1, 1);
    show_grid(con, pages.view, pages.grid, 1, 1);
    installed = &grid_page_view(pages.grid);
  }
}
