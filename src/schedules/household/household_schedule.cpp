#include "schedules/household/household_schedule.h"

#include <algorithm>

const HouseholdSchedule* household_schedule(int year) {
  static const HouseholdSchedule* const kSchedules[] = {&kSchedule1790, &kSchedule1800,
                                                        &kSchedule1810, &kSchedule1820,
                                                        &kSchedule1830, &kSchedule1840};
  const auto found = std::find_if(std::begin(kSchedules), std::end(kSchedules),
                                  [year](const HouseholdSchedule* s) { return s->year == year; });
  return found == std::end(kSchedules) ? nullptr : *found;
}

const Section& section_of(const HouseholdSchedule& s, int field) {
  const auto after =
      std::find_if(s.sections.begin(), s.sections.end(),
                   [field](const Section& section) { return section.first_field > field; });
  return *(after - 1);
}
