#pragma once

#include "console/console.h"
#include "report/schedule_pages.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The record report file, to which each O command appends one page.
inline constexpr const char* kRecordReportFile = "rorecout.txt";
// The file the record report and the new page are written to before it
// takes the report's place.
inline constexpr const char* kNewRecordReportFile = "ro$tmpro.txt";

// Appends the transcription of header record `page` and its entries to the
// record report file and tells the user whether it was all written; a
// failed append leaves the file as it was. Without a page of a census year
// to print, says so and writes nothing.
void output_record_command(Console& con, OpenDatabase& db, std::uint16_t page, SchedulePages& pages,
                           FileSystem& fs);
