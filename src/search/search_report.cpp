#include "search/search_report.h"

#include <algorithm>
#include <future>
#include <vector>

#include "report/block_buffer.h"
#include "report/pieces_in_order.h"
#include "report/print_census_page.h"
#include "report/report_file.h"
#include "schedules/schedule_pages.h"
#include "search/person_index.h"
#include "store/reading_view.h"
#include "store/working_directory.h"
#include "text/report_line.h"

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

ReportOutcome write_search_report(const OpenDatabase& db, std::span<const std::uint16_t> results,
                                  std::span<const std::uint16_t> result_position, FileSystem& fs,
                                  ReportEncoding encoding) {
  return replace_report(
      fs, open_working_directory(), kSearchReportFile, encoding,
      [&](std::ostream& report) { print_search_report(report, db, results, result_position); });
}
