#include "report/record_output.h"

#include <fstream>

#include "console/box.h"
#include "console/kept_screen.h"
#include "console/program_exit.h"
#include "report/print_census_page.h"

namespace {
// The box of the command's message, in the middle of the screen.
void show_sent_message(Console& con, bool written) {
  KeptScreen kept(con);
  con.set_box();
  draw_box(con, 20, 10, 60, 14);
  con.screen().set_window(21, 11, 59, 13);
  con.set_highlight();
  con.screen().clear_window();
  if (written) {
    con.write("   This record has been sent to the\r\n");
    con.write("         file RORECOUT.TXT\r\n");
  } else {
    con.write("\a  Writing to RORECOUT.TXT failed:\r\n");
    con.write("   the page may be incomplete there\r\n");
  }
  con.write("      Hit any key to continue");
  con.read_key();
  con.set_normal();
  con.screen().set_full_window();
}
}  // namespace

void output_record_command(Console& con, OpenDatabase& db, SchedulePages& pages) {
  std::ofstream report(kRecordReportFile, std::ios::binary | std::ios::app);
  if (!report) {
    con.write_plain("\aUnable to open file RORECOUT.TXT");
    throw ProgramExit(kExitFatal, "Unable to open file RORECOUT.TXT");
  }
  print_census_page(report, db, pages, db.current_header);
  report.flush();
  // A full disk must not pass for a page safely sent.
  show_sent_message(con, static_cast<bool>(report));
}
