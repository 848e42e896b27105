/*
 * Makes a page for each household year and finds a schedule's page by bounds-checked index.
 */
#include "schedules/schedule_pages.h"

#include "schedules/census_years.h"

SchedulePages::SchedulePages() : household(kHouseholdYearCount) {}

TextPage& SchedulePages::household_page(const HouseholdSchedule& s) {
  return household.at(household_index(s));
}
