#pragma once

#include <cstdint>
#include <optional>

#include "report/report_file.h"
#include "store/file_system.h"
#include "store/open_database.h"

// The record report file, to which each O command appends one page.
inline constexpr const char* kRecordReportFile = "rorecout.txt";

// Appends the transcription of header record `page` and its entries to the
// record report file, in `encoding`; a failed append leaves the file as it
// was. Answers none, and writes nothing, when `page` is no page of a census
// year to print.
std::optional<ReportOutcome> output_record(const OpenDatabase& db, std::uint16_t page,
                                           FileSystem& fs, ReportEncoding encoding);
