#pragma once

#include "console/console.h"
#include "page/text_page.h"
#include "schedules/household/household_page.h"
#include "schedules/household/household_schedule.h"
#include "store/person_record.h"

// Draws the year's form with the household's values into the year's page,
// which is created on first use (79 columns by the year's height, in the
// highlight colour; the view rectangle is then set to columns 2 to 79, rows
// 8 to 19). Shows nothing.
void draw_household(Console& con, Rect& view, const HouseholdSchedule& s, TextPage& page,
                    const PersonRecord& person);

// The same for a household whose record could not be read: the form empty,
// the mark of an unreadable entry in its surname.
void draw_unreadable_household(Console& con, Rect& view, const HouseholdSchedule& s,
                               TextPage& page);
