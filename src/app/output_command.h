#pragma once

#include <cstdint>

#include "console/console.h"
#include "report/report_encoding.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The browser's O command: appends header record `page` to the record
// report file in `encoding` (output_record) and tells the user in a box
// whether it was all written, or that there is no page to print.
void output_record_command(Console& con, const OpenDatabase& db, std::uint16_t page, FileSystem& fs,
                           ReportEncoding encoding);
