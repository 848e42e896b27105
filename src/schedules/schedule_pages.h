#pragma once

#include <vector>

#include "page/grid_page.h"
#include "page/text_page.h"

struct HouseholdSchedule;

// The off-screen pages the census-year modules draw entries into: the view
// rectangle they are shown through, the grid of the population years and
// one page for each household year of the year table. The view rectangle and
// the grid's position keep their values for the whole run; the cells live as
// long as the open database.
struct SchedulePages {
  SchedulePages();

  Rect view = kPageView;
  GridPage grid;
  std::vector<TextPage> household;

  TextPage& household_page(const HouseholdSchedule& s);
};
