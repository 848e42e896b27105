#include "report/record_output.h"

#include "report/print_census_page.h"
#include "report/report_file.h"
#include "schedules/census_years.h"
#include "store/header_file.h"
#include "store/working_directory.h"

namespace {
// Record 1, the empty header, is no page; nor is a header of no census
// year, which no printer can transcribe.
bool is_printable_page(const OpenDatabase& db, std::uint16_t n) {
  return n >= 2 && find_census_year(header_year(read_header(db.header_file, n))) != nullptr;
}
}  // namespace

std::optional<ReportOutcome> output_record(const OpenDatabase& db, std::uint16_t page,
                                           FileSystem& fs, ReportEncoding encoding) {
  if (!is_printable_page(db, page)) return std::nullopt;
  return append_to_report(fs, open_working_directory(), kRecordReportFile, encoding,
                          [&](std::ostream& report) { print_census_page(report, db, page); });
}
