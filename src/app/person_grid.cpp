#include "app/person_grid.h"

#include <optional>
#include <vector>

#include "app/household_screen.h"
#include "console/grid_view.h"
#include "console/page_view.h"
#include "schedules/census_years.h"
#include "schedules/population/person_row.h"
#include "store/person_file.h"

namespace {
constexpr int kNoYearColumn = 3;
constexpr int kNoYearRow = 9;
constexpr const char* kNoCensusYearLine =
    "This page belongs to no census year: its entries cannot be shown.";

// A household year shows its household on the year's page; a population
// year its persons on the grid, shown even when the page has none.
void draw_entries(Console& con, SchedulePages& pages, TextPage*& installed, const CensusYear& year,
                  const std::vector<std::optional<PersonRecord>>& entries) {
  visit_schedule(
      year,
      [&](const HouseholdSchedule& s) {
        if (entries.empty()) return;
        TextPage& page = pages.household_page(s);
        if (entries.front()) {
          draw_household(con, pages.view, s, page, *entries.front());
        } else {
          draw_unreadable_household(con, pages.view, s, page);
        }
        show_page(con, pages.view, page, 2, 1);
        installed = &page;
      },
      [&](const PopulationSchedule& s) {
        for (std::size_t j = 0; j < entries.size(); ++j) {
          const int index = static_cast<int>(j);
          if (entries[j]) {
            draw_person_row(pages.grid, s, index, *entries[j]);
          } else {
            draw_unreadable_row(pages.grid, s, index);
          }
        }
        set_grid_position(pages.grid, 1, 1);
        show_grid(con, pages.view, pages.grid, 1, 1);
        installed = &grid_page_view(pages.grid);
      });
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
  show_page_entries(con, pages, installed, header, read_page_entries(db.person_file, header));
}

void show_page_entries(Console& con, SchedulePages& pages, TextPage*& installed,
                       const HeaderRecord& header,
                       std::vector<std::optional<PersonRecord>> entries) {
  const CensusYear* year = find_census_year(header_year(header));
  clear_grid_page(pages.grid);
  pages.view = kPageView;
  if (year == nullptr) {
    show_no_census_year(con, installed, header);
    return;
  }
  entries.resize(page_entry_count(year, entries.size()));
  draw_entries(con, pages, installed, *year, entries);
}
