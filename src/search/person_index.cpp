#include "search/person_index.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <string>

#include "report/pieces_in_order.h"
#include "schedules/census_years.h"
#include "search/on_workers.h"
#include "search/page_prefetcher.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"
#include "store/record_reader.h"
#include "text/report_line.h"

namespace {
constexpr std::size_t kPageLines = 57;
constexpr std::size_t kPageEntries = kPageLines * 3;
// Index pages are laid out in runs of this many, each run on whichever
// worker is free: a run of full pages, over a quarter of a megabyte, goes
// on to the file as it is, where a shorter one is first copied into the
// report's blocks.
constexpr std::size_t kIndexPagesAPiece = 64;
constexpr std::string_view kEntryGap = "                 ";  // 17 spaces
constexpr char kFormFeed = '\f';

int report_page(const IndexEntry& entry, std::span<const std::uint16_t> result_position) {
  if (entry.header_no == 0 || entry.header_no >= result_position.size()) return 0;
  return result_position[entry.header_no] + 1;
}

// The widest an entry gets: 15 + 1 + 10 + 1 and a page number of up to
// five digits.
constexpr std::size_t kMostEntryWidth = 32;
constexpr std::size_t kMostLineWidth = 3 * kMostEntryWidth + 2 * kEntryGap.size();

char* put_text(char* to, std::string_view text) {
  // Byte by byte: a name is a few characters, too short to pay for the
  // call of a copy routine.
  for (const char c : text) *to++ = c;
  return to;
}

// Lays out the entry from `to`; answers where it ends.
char* put_entry(char* to, const IndexEntry& entry, int page) {
  to = put_text(to, entry.surname().substr(0, 15));
  *to++ = ' ';
  to = put_text(to, entry.other_names().substr(0, 10));
  char number[8];
  const auto end = std::to_chars(number, number + sizeof number, page).ptr;
  const auto digits = static_cast<std::size_t>(end - number);
  to = std::fill_n(to, digits < 4 ? 5 - digits : 1, ' ');
  return std::copy(number, end, to);
}

// Lays out index pages at the end of a text.
class IndexWriter {
 public:
  IndexWriter(std::string& text, std::span<const std::uint16_t> result_position)
      : text_(text), result_position_(result_position) {}

  // Up to a page of entries in three columns, filled column by column; the
  // first columns take the entries that do not divide by three.
  void page(std::span<const IndexEntry> entries) {
    const std::size_t q = entries.size() / 3;
    const std::size_t s = entries.size() % 3;
    const std::size_t second = q + (s >= 1 ? 1 : 0);
    const std::size_t third = second + q + (s >= 2 ? 1 : 0);
    for (std::size_t i = 0; i < q; ++i)
      line({&entries[i], &entries[second + i], &entries[third + i]});
    if (s == 1) line({&entries[q]});
    if (s == 2) line({&entries[q], &entries[second + q]});
    text_ += kFormFeed;
  }

 private:
  // One line of one to three entries, laid out in place and appended at
  // once.
  void line(std::initializer_list<const IndexEntry*> entries) {
    char laid_out[kMostLineWidth];
    char* to = laid_out;
    bool first = true;
    for (const IndexEntry* entry : entries) {
      if (!first) to = put_text(to, kEntryGap);
      first = false;
      to = put_entry(to, *entry, report_page(*entry, result_position_));
    }
    text_.append(laid_out, static_cast<std::size_t>(to - laid_out));
    text_ += kReportLineEnd;
  }

  std::string& text_;
  std::span<const std::uint16_t> result_position_;
};
}  // namespace

IndexCollector::IndexCollector(const OpenDatabase& db, std::size_t most_pages)
    : db_(db),
      headers_(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered),
      persons_(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered) {
  // No page has more entries than slots.
  entries_.reserve(most_pages * kPersonSlotCount);
}

void IndexCollector::add_page(std::uint16_t h) {
  const std::uint8_t* header = headers_.record(h);
  const std::size_t count = page_entry_count(header);
  for (std::size_t slot = 0, run = 0; slot < count; slot += run) {
    run = consecutive_run(header, slot, count);
    for (std::size_t k = 0; k < run; ++k) {
      const std::uint32_t n = slot_at(header, slot + k);
      // A slot past the last record names no entry: it has no name to list.
      if (n > db_.person_count) continue;
      IndexEntry entry = index_entry(n, persons_.record(n, run - k));
      // The page that names the entry, not the header_no it holds: a
      // damaged header_no must not send the reader to another page.
      entry.header_no = h;
      entry.slot = static_cast<std::uint8_t>(slot + k);
      entries_.push_back(entry);
    }
  }
}

std::vector<IndexEntry> collect_index_entries(const OpenDatabase& db,
                                              std::span<const std::uint16_t> results) {
  IndexCollector collector(db, results.size());
  const PagePrefetcher ahead(db);
  for (std::size_t k = 0; k < results.size(); ++k) {
    if (k + 2 < results.size()) ahead.header(results[k + 2]);
    if (k + 1 < results.size()) ahead.entries(results[k + 1]);
    collector.add_page(results[k]);
  }
  return std::move(collector.entries());
}

SortedIndex sorted_index(const OpenDatabase& db, std::span<const std::uint16_t> results,
                         std::size_t parts) {
  parts = std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(results.size(), 1));
  std::vector<std::future<std::vector<IndexEntry>>> collecting;
  for (std::size_t p = 0; p < parts; ++p) {
    const std::size_t first = results.size() * p / parts;
    const std::size_t end = results.size() * (p + 1) / parts;
    collecting.push_back(beside([&db, run = results.subspan(first, end - first)] {
      return collect_index_entries(db, run);
    }));
  }
  std::vector<std::vector<IndexEntry>> runs;
  for (std::future<std::vector<IndexEntry>>& run : collecting) runs.push_back(run.get());
  return SortedIndex(std::move(runs), parts);
}

IndexEntries sorted_index_entries(const OpenDatabase& db, std::span<const std::uint16_t> results,
                                  std::size_t parts) {
  return sorted_index(db, results, parts).in_order();
}

namespace {
// Runs of index pages are laid out on the report's workers, each run from
// the `count` entries from `first` that `entries_from(worker, piece, first,
// count)` answers; no entries still make one page.
template <typename EntriesFrom>
void write_index_pages(std::ostream& report, std::size_t size,
                       std::span<const std::uint16_t> result_position,
                       const EntriesFrom& entries_from) {
  const std::size_t pages = std::max<std::size_t>((size + kPageEntries - 1) / kPageEntries, 1);
  const std::size_t pieces = (pages + kIndexPagesAPiece - 1) / kIndexPagesAPiece;
  write_appended_pieces_in_order(
      report, pieces, report_workers(),
      [&](std::size_t worker, std::size_t piece, std::string& text) {
        const std::size_t first = piece * kIndexPagesAPiece * kPageEntries;
        const std::span<const IndexEntry> entries = entries_from(
            worker, piece, first, std::min(kIndexPagesAPiece * kPageEntries, size - first));
        IndexWriter writer(text, result_position);
        const std::size_t end =
            std::min(pages, (piece + 1) * kIndexPagesAPiece) - piece * kIndexPagesAPiece;
        for (std::size_t page = 0; page < end; ++page) {
          const std::size_t at = page * kPageEntries;
          writer.page(entries.subspan(at, std::min(kPageEntries, entries.size() - at)));
        }
      });
}
}  // namespace

void write_person_index(std::ostream& report, std::span<const IndexEntry> entries,
                        std::span<const std::uint16_t> result_position) {
  write_index_pages(report, entries.size(), result_position,
                    [&](std::size_t, std::size_t, std::size_t first, std::size_t count) {
                      return entries.subspan(first, count);
                    });
}

// Each worker copies its run of pages' entries out of the index's runs into
// memory of its own, kept from one run of pages to the next.
void write_person_index(std::ostream& report, const SortedIndex& index,
                        std::span<const std::uint16_t> result_position) {
  const std::vector<std::vector<std::size_t>> places =
      index.run_places_every(kIndexPagesAPiece * kPageEntries);
  std::vector<IndexEntries> copies(report_workers());
  write_index_pages(report, index.size(), result_position,
                    [&](std::size_t worker, std::size_t piece, std::size_t first,
                        std::size_t count) -> std::span<const IndexEntry> {
                      if (count == 0) return {};
                      IndexEntries& copy = copies[worker];
                      copy.resize(count);
                      std::vector<std::size_t> from = places[piece];
                      index.copy(first, from, copy);
                      return copy;
                    });
}
