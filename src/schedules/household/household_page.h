#pragma once

#include <array>
#include <string_view>

#include "page/text_page.h"
#include "schedules/household/household_schedule.h"
#include "store/person_record.h"

// The mark of an unreadable household written into a drawn page.
void mark_unreadable_household(const HouseholdSchedule& s, TextPage& page);

// The drawing alone, into a page that exists: every cell cleared, then the
// labels and boxes, the texts and every count that is not 0.
void draw_household_page(const HouseholdSchedule& s, TextPage& page, const PersonRecord& person);

// What `field` shows of `person`: a text field its stored text, a count
// other than 0 its number right-aligned in two columns, a count of 0
// nothing. A count's characters are kept in `digits`.
using CountDigits = std::array<char, 8>;
std::string_view shown_value(const HouseholdField& field, const PersonRecord& person,
                             CountDigits& digits);
