#pragma once

#include <ostream>
#include <string>

#include "schedules/population/population_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"

// Writes the page box of a population page to `report` (opened in binary;
// every line ends in CR LF): the header block, the column strip, a row for
// each entry the header's slots name (read from the person file), the
// neighbour and notes lines, then the column descriptions in two columns
// and a form feed. Every line of the box is the schedule's box width wide
// as long as the header fields hold no more than their widths.
void print_page(std::ostream& report, const OpenDatabase& db, const PopulationSchedule& s,
                const HeaderRecord& header);

// The same box appended to `out`.
void append_transcription(std::string& out, const OpenDatabase& db, const PopulationSchedule& s,
                          const HeaderRecord& header);
