#pragma once

#include "console/console.h"
#include "report/schedule_pages.h"
#include "store/open_database.h"

// The record report file, to which each O command appends one page.
inline constexpr const char* kRecordReportFile = "rorecout.txt";

// Appends the transcription of the current header and its entries to the
// record report file and tells the user so.
void output_record_command(Console& con, OpenDatabase& db, SchedulePages& pages);
