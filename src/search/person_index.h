#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "search/index_order.h"
#include "search/sorted_index.h"
#include "store/open_database.h"
#include "store/record_reader.h"

// The index of the search report: every entry of the found pages, in index
// order, with the number of the report page that transcribes its page.

// Gathers the entries of found headers one page at a time, in slot order,
// each read once; not yet sorted. Each entry's header_no is the found
// header that names it, whatever its record holds. A slot past the last
// person record gives no entry. The report gathers a page's entries right
// after it has transcribed the page, while its person records are still in
// the processor's caches.
class IndexCollector {
 public:
  // Room for the entries of up to `most_pages` pages is set aside at once:
  // the entries are never copied as they grow, and memory not filled is
  // never touched.
  IndexCollector(const OpenDatabase& db, std::size_t most_pages);

  void add_page(std::uint16_t header);
  std::vector<IndexEntry>& entries() { return entries_; }

 private:
  const OpenDatabase& db_;
  RecordReader headers_;
  RecordReader persons_;
  std::vector<IndexEntry> entries_;
};

// The entries of the found headers, page by page in result order.
std::vector<IndexEntry> collect_index_entries(const OpenDatabase& db,
                                              std::span<const std::uint16_t> results);

// The same entries sorted into index order. The found headers are taken in
// `parts` runs, each gathered on a thread of its own, then sorted where
// they lie.
SortedIndex sorted_index(const OpenDatabase& db, std::span<const std::uint16_t> results,
                         std::size_t parts);
IndexEntries sorted_index_entries(const OpenDatabase& db, std::span<const std::uint16_t> results,
                                  std::size_t parts);

// Writes the index of `entries` (sorted) in pages of 57 lines of three
// entries, filled column by column, each page and the last ended by a form
// feed. An entry shows its surname cut to 15 characters, its other names cut
// to 10 and its report page: result_position of its header_no, plus 1; 0
// for a header_no that names no header (result_position holds one entry
// per header number).
void write_person_index(std::ostream& report, std::span<const IndexEntry> entries,
                        std::span<const std::uint16_t> result_position);
void write_person_index(std::ostream& report, const SortedIndex& index,
                        std::span<const std::uint16_t> result_position);
