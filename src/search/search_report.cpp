#include "search/search_report.h"

#include <fstream>
#include <vector>

#include "console/box.h"
#include "console/kept_screen.h"
#include "console/program_exit.h"
#include "console/report_line.h"
#include "report/print_census_page.h"
#include "search/person_index.h"

namespace {
// Large writes keep a report of tens of thousands of pages from costing a
// system call for every few lines.
constexpr std::size_t kReportBuffer = 1 << 20;

void print_pages(std::ostream& report, OpenDatabase& db, SchedulePages& pages,
                 std::span<const std::uint16_t> results) {
  for (std::size_t k = 0; k < results.size(); ++k) {
    report << kReportLineEnd << "Page " << k + 1 << kReportLineEnd;
    print_census_page(report, db, pages, results[k]);
  }
}

void show_done(Console& con, bool written) {
  con.screen().clear_window();
  if (written) {
    con.write("     Copies of the records found\r\n");
    con.write("     have been sent to the file\r\n");
    con.write("           ROSRCOUT.TXT\r\n");
  } else {
    con.write("\a  Writing to ROSRCOUT.TXT failed:\r\n");
    con.write("  the report there is incomplete\r\n\n");
  }
  con.write("      Hit any key to continue");
  con.read_key();
}
}  // namespace

void print_search_report(std::ostream& report, OpenDatabase& db, SchedulePages& pages,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position) {
  std::vector<IndexEntry> entries = collect_index_entries(db, results);
  sort_index_entries(entries);
  print_pages(report, db, pages, results);
  write_person_index(report, entries, result_position);
}

void write_search_report(Console& con, OpenDatabase& db, SchedulePages& pages,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position) {
  std::vector<char> buffer(kReportBuffer);
  std::ofstream report;
  report.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  report.open(kSearchReportFile, std::ios::binary | std::ios::trunc);
  if (!report) {
    con.write_plain("\aUnable to open file ROSRCOUT.TXT");
    throw ProgramExit(kExitFatal, "Unable to open file ROSRCOUT.TXT");
  }
  KeptScreen kept(con);
  con.set_box();
  draw_box(con, 20, 10, 60, 15);
  con.screen().set_window(21, 11, 59, 14);
  con.set_highlight();
  con.screen().clear_window();
  con.write("\r\n            Please wait...");
  con.present();
  print_search_report(report, db, pages, results, result_position);
  report.close();
  // A full disk must not pass for a report safely written.
  show_done(con, static_cast<bool>(report));
  con.set_normal();
  con.screen().set_full_window();
}
