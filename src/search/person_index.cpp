#include "search/person_index.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <string>

#include "report/pieces_in_order.h"
#include "schedules/census_years.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"
#include "store/record_reader.h"
#include "text/report_line.h"

namespace {
constexpr std::size_t kPageLines = 57;
constexpr std::size_t kPageEntries = kPageLines * 3;
constexpr std::size_t kIndexPagesAPiece = 16;
constexpr std::string_view kEntryGap = "                 ";  // 17 spaces
constexpr char kFormFeed = '\f';

int report_page(const IndexEntry& entry, std::span<const std::uint16_t> result_position) {
  if (entry.header_no == 0 || entry.header_no >= result_position.size()) return 0;
  return result_position[entry.header_no] + 1;
}

// The widest an entry gets: 15 + 1 + 10 + 1 and a page number of up to
// five digits.
constexpr std::size_t kMostEntryWidth = 32;

void append_entry(std::string& line, const IndexEntry& entry, int page) {
  line += entry.surname().substr(0, 15);
  line += ' ';
  line += entry.other_names().substr(0, 10);
  char number[8];
  const auto end = std::to_chars(number, number + sizeof number, page).ptr;
  const auto digits = static_cast<std::size_t>(end - number);
  line.append(digits < 4 ? 5 - digits : 1, ' ');
  line.append(number, digits);
}

class IndexWriter {
 public:
  IndexWriter(std::ostream& report, std::span<const std::uint16_t> result_position)
      : report_(report), result_position_(result_position) {
    text_.reserve(kPageLines * (3 * kMostEntryWidth + 2 * kEntryGap.size() + 2) + 1);
  }

  // Up to a page of entries in three columns, filled column by column; the
  // first columns take the entries that do not divide by three. A page is
  // made in memory and written at once.
  void page(std::span<const IndexEntry> entries) {
    const std::size_t q = entries.size() / 3;
    const std::size_t s = entries.size() % 3;
    const std::size_t second = q + (s >= 1 ? 1 : 0);
    const std::size_t third = second + q + (s >= 2 ? 1 : 0);
    text_.clear();
    for (std::size_t i = 0; i < q; ++i)
      line({&entries[i], &entries[second + i], &entries[third + i]});
    if (s == 1) line({&entries[q]});
    if (s == 2) line({&entries[q], &entries[second + q]});
    text_ += kFormFeed;
    report_ << text_;
  }

 private:
  // One line of one to three entries.
  void line(std::initializer_list<const IndexEntry*> entries) {
    bool first = true;
    for (const IndexEntry* entry : entries) {
      if (!first) text_ += kEntryGap;
      first = false;
      append_entry(text_, *entry, report_page(*entry, result_position_));
    }
    text_ += kReportLineEnd;
  }

  std::ostream& report_;
  std::span<const std::uint16_t> result_position_;
  std::string text_;
};
}  // namespace

std::vector<IndexEntry> collect_index_entries(const OpenDatabase& db,
                                              std::span<const std::uint16_t> results) {
  RecordReader headers(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered);
  RecordReader persons(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered);
  std::vector<IndexEntry> entries;
  for (std::uint16_t h : results) {
    const std::uint8_t* header = headers.record(h);
    const std::size_t count = page_entry_count(header);
    for (std::size_t slot = 0; slot < count; ++slot) {
      const std::uint32_t n = slot_at(header, slot);
      // A slot past the last record names no entry: it has no name to list.
      if (n > db.person_count) continue;
      IndexEntry entry = index_entry(n, persons.record(n, consecutive_run(header, slot, count)));
      // The page that names the entry, not the header_no it holds: a
      // damaged header_no must not send the reader to another page.
      entry.header_no = h;
      entry.slot = static_cast<std::uint8_t>(slot);
      entries.push_back(entry);
    }
  }
  return entries;
}

namespace {
using SortedRun = std::future<std::vector<IndexEntry>>;

// Runs the work on a thread of its own, or later on this one when the
// machine has no thread to spare.
template <typename Work>
SortedRun beside(Work work) {
  return std::async(std::launch::async | std::launch::deferred, std::move(work));
}

std::vector<IndexEntry> sorted_run(const OpenDatabase& db, std::span<const std::uint16_t> results) {
  std::vector<IndexEntry> entries = collect_index_entries(db, results);
  sort_index_entries(entries);
  return entries;
}

std::vector<std::vector<IndexEntry>> results_of(std::vector<SortedRun>& work) {
  std::vector<std::vector<IndexEntry>> runs;
  for (SortedRun& run : work) runs.push_back(run.get());
  return runs;
}

// Merges the runs two by two, each pair beside the others, until one is left.
std::vector<IndexEntry> merged(std::vector<std::vector<IndexEntry>> runs) {
  while (runs.size() > 1) {
    std::vector<SortedRun> merging;
    for (std::size_t i = 0; i + 1 < runs.size(); i += 2) {
      merging.push_back(
          beside([&a = runs[i], &b = runs[i + 1]] { return merge_index_entries(a, b); }));
    }
    std::vector<std::vector<IndexEntry>> next = results_of(merging);
    if (runs.size() % 2 == 1) next.push_back(std::move(runs.back()));
    runs = std::move(next);
  }
  return runs.empty() ? std::vector<IndexEntry>{} : std::move(runs.front());
}
}  // namespace

std::vector<IndexEntry> sorted_index_entries(const OpenDatabase& db,
                                             std::span<const std::uint16_t> results,
                                             std::size_t parts) {
  parts = std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(results.size(), 1));
  std::vector<SortedRun> sorting;
  for (std::size_t p = 0; p < parts; ++p) {
    const std::size_t first = results.size() * p / parts;
    const std::size_t end = results.size() * (p + 1) / parts;
    sorting.push_back(
        beside([&db, run = results.subspan(first, end - first)] { return sorted_run(db, run); }));
  }
  return merged(results_of(sorting));
}

// Runs of index pages are laid out on the report's workers; no entries
// still make one page.
void write_person_index(std::ostream& report, std::span<const IndexEntry> entries,
                        std::span<const std::uint16_t> result_position) {
  const std::size_t pages =
      std::max<std::size_t>((entries.size() + kPageEntries - 1) / kPageEntries, 1);
  const std::size_t pieces = (pages + kIndexPagesAPiece - 1) / kIndexPagesAPiece;
  write_pieces_in_order(
      report, pieces, report_workers(), [&](std::size_t, std::size_t piece, std::ostream& out) {
        IndexWriter writer(out, result_position);
        const std::size_t end = std::min(pages, (piece + 1) * kIndexPagesAPiece);
        for (std::size_t page = piece * kIndexPagesAPiece; page < end; ++page) {
          const std::size_t first = page * kPageEntries;
          writer.page(entries.subspan(first, std::min(kPageEntries, entries.size() - first)));
        }
      });
}
