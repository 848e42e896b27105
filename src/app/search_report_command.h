#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"
#include "report/report_encoding.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The T command of the result screen: asks the user to wait while the
// search report is written anew in `encoding` (write_search_report), then
// tells him in the same box whether it was all written.
void search_report_command(Console& con, const OpenDatabase& db,
                           std::span<const std::uint16_t> results,
                           std::span<const std::uint16_t> result_position, FileSystem& fs,
                           ReportEncoding encoding);
