#pragma once

#include "console/console.h"
#include "schedules/schedule_pages.h"
#include "store/open_database.h"

// The year the Add command's list opens on: the last one picked (an index
// into the census years), for the whole run.
struct RememberedYear {
  int index = 0;
};

// The Add command: asks for a census year, runs its header form on the
// scratch header and appends the result as a new page. Answers true when a
// page was added; it is then the current header.
bool add_header(Console& con, OpenDatabase& db, RememberedYear& remembered);

// The Modify command: the current header's own form on the current header.
void modify_header(Console& con, OpenDatabase& db);

// Runs the entry form of the current header's census year on a copy of the
// header, then writes the copy back and checks it reads back the same.
// Answers false, after saying so, when the header has no census year.
bool enter_page_entries(Console& con, OpenDatabase& db, SchedulePages& pages);
