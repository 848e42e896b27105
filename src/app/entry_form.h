#pragma once

#include <cstddef>
#include <functional>
#include <system_error>

#include "console/console.h"
#include "page/grid_page.h"
#include "page/text_page.h"
#include "schedules/population/population_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"

// What F6 does on an entry of the form, given the entry's slot (1-based);
// none leaves F6 an ordinary key.
using EntryAction = std::function<void(std::size_t slot)>;

// The entry form of a population page: the page's 24 rows on the grid,
// seen 12 rows and 78 columns at a time, edited column by column until F7.
// Then the entries are written to the person file (rewritten in place or
// appended, raising person_count) and `header_copy`, the copy of header
// record `header_no`, receives the page's new slots; the caller writes the
// header. Answers why a write failed, for the caller, who undoes the
// change, to tell. The screen is left as the form leaves it, for the caller
// to redraw. F6 runs `other_years` on the entry under the cursor.
std::error_code enter_persons(Console& con, OpenDatabase& db, Rect& view, GridPage& grid,
                              const PopulationSchedule& s, std::uint16_t header_no,
                              HeaderRecord& header_copy, const EntryAction& other_years = {});
