#pragma once

#include <optional>
#include <vector>

#include "console/console.h"
#include "page/text_page.h"
#include "schedules/schedule_pages.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"

// Draws the entries of `header` through the view rectangle with its census
// year's module and makes the page drawn the `installed` one, which the
// browser's arrow keys scroll. A household header without entries draws
// nothing and leaves the installed page as it was. An entry whose record
// cannot be read is drawn empty, marked in its surname. A header of no
// census year (other than the empty header) gets a line saying so in place
// of its entries, and no page is installed.
void show_all_people(Console& con, OpenDatabase& db, SchedulePages& pages, TextPage*& installed,
                     const HeaderRecord& header);

// The same for entries read already, in slot order; nothing for an entry
// that could not be read.
void show_page_entries(Console& con, SchedulePages& pages, TextPage*& installed,
                       const HeaderRecord& header,
                       std::vector<std::optional<PersonRecord>> entries);
