#pragma once

#include <ostream>
#include <string>

#include "schedules/household/household_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"

// Writes the transcription of a household header to `report` (opened in
// binary; every line ends in CR LF): the header's fields in a double frame,
// the year's page drawn with the household of slot 0, the neighbours and
// notes, the year's field descriptions and a form feed. A header without
// a household prints the empty form. The page is laid out as text, apart
// from any page the browser shows.
void print_page(std::ostream& report, const OpenDatabase& db, const HouseholdSchedule& s,
                const HeaderRecord& header);

// The same transcription appended to `out`.
void append_transcription(std::string& out, const OpenDatabase& db, const HouseholdSchedule& s,
                          const HeaderRecord& header);
