#pragma once

#include <string>
#include <system_error>

#include "app/entry_form.h"
#include "console/console.h"
#include "schedules/census_years.h"
#include "schedules/schedule_pages.h"
#include "store/header_record.h"
#include "store/open_database.h"

// The census year modules' services to the shell, by the year table.

// The year's entry form on `header_copy`, the caller's copy of header record
// `header_no`, which receives the entries' record numbers. Answers why the
// entries could not be written, if they could not. A population year's F6
// runs `other_years` on an entry.
std::error_code enter_census_persons(Console& con, OpenDatabase& db, SchedulePages& pages,
                                     const CensusYear& year, std::uint16_t header_no,
                                     HeaderRecord& header_copy, const EntryAction& other_years);

// The strip of column letters over the year's rows; blank for no census
// year.
std::string census_column_strip(const CensusYear* year);
