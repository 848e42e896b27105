#pragma once

#include <array>

#include "console/grid_page.h"
#include "console/text_page.h"

// The off-screen pages the census-year modules draw entries into: the view
// rectangle they are shown through, the grid of the population years and
// one page for each household year. The view rectangle and the grid's
// position keep their values for the whole run; the cells live as long as
// the open database.
struct SchedulePages {
  static constexpr int kHouseholdYears = 6;
  Rect view = kPageView;
  GridPage grid;
  std::array<TextPage, kHouseholdYears> household;
};
