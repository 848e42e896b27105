#include "search/search_report.h"

#include <algorithm>
#include <future>
#include <vector>

#include "console/box.h"
#include "console/kept_screen.h"
#include "console/report_line.h"
#include "report/block_buffer.h"
#include "report/pieces_in_order.h"
#include "report/print_census_page.h"
#include "report/report_file.h"
#include "report/schedule_pages.h"
#include "search/person_index.h"
#include "store/reading_view.h"
#include "store/working_directory.h"

namespace {
// Pages are formatted in runs of this many, each run on whichever worker
// is free.
constexpr std::size_t kPagesAPiece = 64;

void print_pages(std::ostream& report, const OpenDatabase& db,
                 std::span<const std::uint16_t> results) {
  const std::size_t workers = report_workers();
  std::vector<SchedulePages> pages(workers);
  for (SchedulePages& own : pages) create_printing_pages(own);
  const std::size_t pieces = (results.size() + kPagesAPiece - 1) / kPagesAPiece;
  write_pieces_in_order(
      report, pieces, workers, [&](std::size_t worker, std::size_t piece, std::ostream& out) {
        const std::size_t end = std::min(results.size(), (piece + 1) * kPagesAPiece);
        for (std::size_t k = piece * kPagesAPiece; k < end; ++k) {
          out << kReportLineEnd << "Page " << k + 1 << kReportLineEnd;
          print_census_page(out, db, pages[worker], results[k]);
        }
      });
}

void show_done(Console& con, ReportOutcome outcome) {
  con.screen().clear_window();
  switch (outcome) {
    case ReportOutcome::written:
      con.write("     Copies of the records found\r\n");
      con.write("     have been sent to the file\r\n");
      con.write("           ROSRCOUT.TXT\r\n");
      break;
    case ReportOutcome::not_created:
      con.write("\a  Unable to open file ROSRCOUT.TXT\r\n");
      con.write("  for the new report: the old one\r\n");
      con.write("  there is as it was\r\n");
      break;
    case ReportOutcome::write_failed:
      con.write("\a  Writing to ROSRCOUT.TXT failed:\r\n");
      con.write("  the old report there is as it was\r\n\n");
      break;
  }
  con.write("      Hit any key to continue");
  con.read_key();
}
}  // namespace

void print_search_report(std::ostream& report, const OpenDatabase& db,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position) {
  const ReadingView headers(db.header_file);
  const ReadingView persons(db.person_file);
  // The index is gathered and sorted beside the pages' transcription; a
  // machine out of threads does it when the pages are done.
  auto index = std::async(std::launch::async | std::launch::deferred,
                          [&] { return sorted_index_entries(db, results, report_workers()); });
  BlockBuffer blocks(*report.rdbuf());
  std::ostream out(&blocks);
  print_pages(out, db, results);
  write_person_index(out, index.get(), result_position);
  if (!out.flush()) report.setstate(std::ios::badbit);
}

void write_search_report(Console& con, const OpenDatabase& db,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position, FileSystem& fs) {
  KeptScreen kept(con);
  con.set_box();
  draw_box(con, {20, 10, 60, 15});
  con.screen().set_window({21, 11, 59, 14});
  con.set_highlight();
  con.screen().clear_window();
  con.write("\r\n            Please wait...");
  con.present();
  const ReportOutcome outcome = replace_report(
      fs, open_working_directory(), kSearchReportFile, kNewSearchReportFile,
      [&](std::ostream& report) { print_search_report(report, db, results, result_position); });
  show_done(con, outcome);
  con.set_normal();
  con.screen().set_full_window();
}
