#include "report/record_output.h"

#include "console/box.h"
#include "console/kept_screen.h"
#include "report/census_years.h"
#include "report/print_census_page.h"
#include "report/report_file.h"
#include "store/header_file.h"
#include "store/working_directory.h"

namespace {
// The box of the command's message, in the middle of the screen: two lines
// and the request for a key.
void show_message(Console& con, const char* first, const char* second) {
  KeptScreen kept(con);
  con.set_box();
  draw_box(con, {20, 10, 60, 14});
  con.screen().set_window({21, 11, 59, 13});
  con.set_highlight();
  con.screen().clear_window();
  con.write(first);
  con.write(second);
  con.write("      Hit any key to continue");
  con.read_key();
  con.set_normal();
  con.screen().set_full_window();
}

void tell(Console& con, ReportOutcome outcome) {
  switch (outcome) {
    case ReportOutcome::written:
      return show_message(con, "   This record has been sent to the\r\n",
                          "         file RORECOUT.TXT\r\n");
    case ReportOutcome::not_created:
      return show_message(con, "\a  Unable to open file RORECOUT.TXT:\r\n",
                          "   the page has not been sent\r\n");
    case ReportOutcome::write_failed:
      return show_message(con, "\a  Writing to RORECOUT.TXT failed:\r\n",
                          "   the page has not been added\r\n");
  }
}

// Record 1, the empty header, is no page; nor is a header of no census
// year, which no printer can transcribe.
bool is_printable_page(const OpenDatabase& db, std::uint16_t n) {
  return n >= 2 && find_census_year(header_year(read_header(db.header_file, n))) != nullptr;
}
}  // namespace

void output_record_command(Console& con, OpenDatabase& db, std::uint16_t page, SchedulePages& pages,
                           FileSystem& fs) {
  if (!is_printable_page(db, page)) {
    return show_message(con, "\a     There is no page to print\r\n", "\r\n");
  }
  tell(con,
       append_to_report(fs, open_working_directory(), kRecordReportFile, kNewRecordReportFile,
                        [&](std::ostream& report) { print_census_page(report, db, pages, page); }));
}
