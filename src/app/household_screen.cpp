/*
 * Fills the year's household page from a person record; the page and view are set up once, while
 * the page is unallocated, and later calls draw into the same page.
 */
#include "app/household_screen.h"

void draw_household(Console& con, Rect& view, const HouseholdSchedule& s, TextPage& page,
                    const PersonRecord& person) {
  if (!page.allocated()) {
    page = TextPage(kHouseholdPageWidth, s.page_height, con.colours().highlight);
    view = kPageView;
  }
  draw_household_page(s, page, person);
}

void draw_unreadable_household(Console& con, Rect& view, const HouseholdSchedule& s,
                               TextPage& page) {
  draw_household(con, view, s, page, PersonRecord{});
  mark_unreadable_household(s, page);
}
