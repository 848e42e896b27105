#pragma once

#include "console/console.h"
#include "console/text_page.h"
#include "schedules/household/household_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"

// The household entry form of the header's year, run until F7. A header
// without a household gets one at once: the next person record number goes
// into slot 0 of `header` and person_count is raised before anything is
// typed; the record itself is written (appended or rewritten) when the user
// leaves with F7. The header is the caller's to write back.
//
// ENTER and TAB move to the next field, SHIFT-TAB to the previous one, both
// around the ends; a form in sections shows each section's part of the page
// and moves between sections with PgDn and PgUp; Down and Up move between
// stacked rows of counts. A count is the number typed; one typed with a
// minus sign or without digits is 0, and one left with ESC keeps what it
// held. The surname is stored in capitals with its Soundex code.
void enter_persons(Console& con, OpenDatabase& db, ViewRect& view, const HouseholdSchedule& s,
                   TextPage& page, HeaderRecord& header);
