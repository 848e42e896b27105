#pragma once

#include <system_error>

#include "console/console.h"
#include "page/text_page.h"
#include "schedules/household/household_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"

// The household entry form of the year of header record `header_no`, whose
// copy `header` is, run until F7, when the
// household is written: rewritten in place, or, for a header without one,
// appended, and only then named by slot 0 of `header` and counted in
// person_count; the slots after it are cleared. A stored household left as
// it was is not written, and its page keeps every slot. A write that fails
// changes no slot and is answered, for the caller, who undoes the change, to
// tell. A household whose record cannot be read or belongs to another page
// is not entered: a notice says so. The header is the caller's to write
// back.//
// ENTER and TAB move to the next field, SHIFT-TAB to the previous one, both
// around the ends; a form in sections shows each section's part of the page
// and moves between sections with PgDn and PgUp; Down and Up move between
// stacked rows of counts. A count is the number typed; one typed with a
// minus sign or without digits is 0, and one left with ESC keeps what it
// held. The surname is stored in capitals with its Soundex code.
std::error_code enter_persons(Console& con, OpenDatabase& db, Rect& view,
                              const HouseholdSchedule& s, TextPage& page, std::uint16_t header_no,
                              HeaderRecord& header);
