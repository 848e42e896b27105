#include "search/search_report.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "report/block_buffer.h"
#include "report/pieces_in_order.h"
#include "report/print_census_page.h"
#include "report/report_file.h"
#include "search/page_prefetcher.h"
#include "search/person_index.h"
#include "store/reading_view.h"
#include "store/working_directory.h"
#include "text/report_line.h"

namespace {
// Pages are formatted in runs of this many, each run on whichever worker
// is free.
constexpr std::size_t kPagesAPiece = 64;

// The line that numbers a page of the report, after an empty one.
void append_page_heading(std::string& text, std::size_t number) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text += kReportLineEnd;
  text += "Page ";
  text.append(digits, static_cast<std::size_t>(end - digits));
  text += kReportLineEnd;
}

// Transcribes the pages on the report's workers; each worker gathers the
// index entries of the pages it transcribes, while their person records
// are still in its caches. Answers the entries each worker gathered.
std::vector<std::vector<IndexEntry>> print_pages(std::ostream& report, const OpenDatabase& db,
                                                 std::span<const std::uint16_t> results) {
  const std::size_t workers = report_workers();
  // Any worker may take any share of the pages.
  std::vector<IndexCollector> collectors;
  for (std::size_t w = 0; w < workers; ++w) collectors.emplace_back(db, results.size());
  const PagePrefetcher ahead(db);
  const std::size_t pieces = (results.size() + kPagesAPiece - 1) / kPagesAPiece;
  write_appended_pieces_in_order(
      report, pieces, workers, [&](std::size_t worker, std::size_t piece, std::string& text) {
        const std::size_t end = std::min(results.size(), (piece + 1) * kPagesAPiece);
        for (std::size_t k = piece * kPagesAPiece; k < end; ++k) {
          if (k + 2 < end) ahead.header(results[k + 2]);
          if (k + 1 < end) ahead.entries(results[k + 1]);
          append_page_heading(text, k + 1);
          append_census_page(text, db, results[k]);
          collectors[worker].add_page(results[k]);
        }
      });
  std::vector<std::vector<IndexEntry>> gathered;
  for (IndexCollector& collector : collectors) gathered.push_back(std::move(collector.entries()));
  return gathered;
}

}  // namespace

void print_search_report(std::ostream& report, const OpenDatabase& db,
                         std::span<const std::uint16_t> results,
                         std::span<const std::uint16_t> result_position) {
  const ReadingView headers(db.header_file);
  const ReadingView persons(db.person_file);
  BlockBuffer blocks(*report.rdbuf());
  std::ostream out(&blocks);
  const SortedIndex index(print_pages(out, db, results), report_workers());
  write_person_index(out, index, result_position);
  if (!out.flush()) report.setstate(std::ios::badbit);
}

ReportOutcome write_search_report(const OpenDatabase& db, std::span<const std::uint16_t> results,
                                  std::span<const std::uint16_t> result_position, FileSystem& fs,
                                  ReportEncoding encoding) {
  return replace_report(
      fs, open_working_directory(), kSearchReportFile, encoding,
      [&](std::ostream& report) { print_search_report(report, db, results, result_position); });
}
