#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "schedules/schedule_pages.h"
#include "store/open_database.h"

// Writes the transcription of header record n and its entries to `report`
// (opened in binary: every line ends in CR LF) with the printer of the
// header's census year. A header of no census year writes nothing.
void print_census_page(std::ostream& report, const OpenDatabase& db, SchedulePages& pages,
                       std::uint16_t n);
// The same transcription appended to `out`.
void append_census_page(std::string& out, const OpenDatabase& db, SchedulePages& pages,
                        std::uint16_t n);

// Gives every household year's page among `pages` its cells, for pages that
// are only printed, never shown: without them each household printed would
// make a page of its own.
void create_printing_pages(SchedulePages& pages);
