#pragma once

#include <string>
#include <string_view>

#include "schedules/census_years.h"

// The values of a census event as GEDCOM writes them.

// The page's date as a GEDCOM date ("7 JUN 1880") where it reads as a day
// of the census year: "7 Jun 1880", "June 7, 1880", "6/7/1880"; else the
// census day the law set for the year.
std::string census_date(std::string_view page_date, const CensusYear& year);

// An age as GEDCOM writes one: "45" as "45y", a fraction of a year "3/12"
// as "3m"; empty for anything else, which is kept only in the transcribed
// row.
std::string gedcom_age(std::string_view age);

// The name of the state or territory a two-letter code stands for; the
// code as typed when it is none.
std::string state_name(std::string_view code);
