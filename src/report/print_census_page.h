#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "schedules/schedule_pages.h"
#include "store/open_database.h"

// Writes the transcription of header record n and its entries to `report`
// (opened in binary: every line ends in CR LF) with the printer of the
// header's census year. A header of no census year writes nothing. The
// transcription is laid out as text: the browser's pages (`pages`) are left
// as they are.
void print_census_page(std::ostream& report, const OpenDatabase& db, SchedulePages& pages,
                       std::uint16_t n);
// The same transcription appended to `out`.
void append_census_page(std::string& out, const OpenDatabase& db, std::uint16_t n);
