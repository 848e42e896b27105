#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "console/console.h"
#include "report/report_encoding.h"
#include "store/open_database.h"

// Shows header record n on the browser screen and makes it the current one.
using ShowHeader = std::function<void(std::uint16_t)>;

// The result screen over the browser: its own bars, the found pages shown
// one at a time in the order of `results` (sorted, not empty), TAB and
// SHIFT-TAB stepping through them in a ring, T and S writing the search
// report (in `reports`) or a new database of them. Returns on F7 with the page last shown
// the current header; the bars are left to the caller.
void browse_results(Console& con, OpenDatabase& db, std::span<const std::uint16_t> results,
                    ReportEncoding reports, const ShowHeader& show_header);
