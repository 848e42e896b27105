#pragma once

#include "app/result_screen.h"
#include "console/console.h"
#include "store/open_database.h"

// The browser's S command: the criteria form, the scan of every header, and
// the result screen over the found pages. Afterwards the browser's bars are
// back and the current header is the found page last shown, or unchanged
// when the search was cancelled or found nothing. The search report is
// written in `reports`.
void search_command(Console& con, OpenDatabase& db, ReportEncoding reports,
                    const ShowHeader& show_header);
