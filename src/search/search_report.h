#pragma once

#include <cstdint>
#include <ostream>
#include <span>

#include "report/report_file.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The search report file, written anew by each T command of the result
// screen.
inline constexpr const char* kSearchReportFile = "rosrcout.txt";

// The report of the found pages: each page numbered from 1 in result order
// and transcribed by its census year, then the index of their entries.
void print_search_report(std::ostream& report, const OpenDatabase& db,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position);

// Writes the report anew into the search report file, in `encoding`. The
// old report is replaced only by a complete new one.
ReportOutcome write_search_report(const OpenDatabase& db, std::span<const std::uint16_t> results,
                                  std::span<const std::uint16_t> result_position, FileSystem& fs,
                                  ReportEncoding encoding);
