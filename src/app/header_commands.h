#pragma once

#include <cstdint>
#include <optional>

#include "app/entry_form.h"
#include "console/console.h"
#include "schedules/schedule_pages.h"
#include "store/open_database.h"

// The year the Add command's list opens on: the last one picked (an index
// into the census years), for the whole run.
struct RememberedYear {
  int index = 0;
};

// The Add command: asks for a census year, runs its header form on the
// scratch header and appends the result as a new page. Answers the new
// page's header record number, or none when no page was added.
std::optional<std::uint16_t> add_header(Console& con, OpenDatabase& db, RememberedYear& remembered);

// The Modify command: header record `page`'s own form on it.
void modify_header(Console& con, OpenDatabase& db, std::uint16_t page);

// Runs the entry form of header record `page`'s census year on a copy of the
// header, then writes the copy back and checks it reads back the same; the
// entries and the header are saved together or not at all. A header that
// cannot be read is not entered: a notice says why. Answers false, after
// saying so, when the header has no census year. F6 in a population
// year's form runs `other_years` on an entry.
bool enter_page_entries(Console& con, OpenDatabase& db, std::uint16_t page, SchedulePages& pages,
                        const EntryAction& other_years);
