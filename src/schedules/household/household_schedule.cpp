/*
 * Finds a field's section by locating the first section that starts after it and stepping back
 * one.
 */
#include "schedules/household/household_schedule.h"

#include <algorithm>

const Section& section_of(const HouseholdSchedule& s, int field) {
  const auto after =
      std::find_if(s.sections.begin(), s.sections.end(),
                   [field](const Section& section) { return section.first_field > field; });
  // The first section must start at or before the field, or this steps outside the list.
  return *(after - 1);
}
