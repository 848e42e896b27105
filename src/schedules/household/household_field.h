#pragma once

#include <span>
#include <string_view>

#include "schedules/household/household_schedule.h"
#include "store/person_record.h"

// Where a field of the household form lives in the person record.

// A text field's bytes: its width in characters and a NUL.
std::span<char> text_bytes(PersonRecord& person, const HouseholdField& field);
// A text field's text up to its NUL; a field never edited is empty.
std::string_view stored_text(const PersonRecord& person, const HouseholdField& field);

// A count field's one byte.
char& count_byte(PersonRecord& person, const HouseholdField& field);
char count_byte(const PersonRecord& person, const HouseholdField& field);
