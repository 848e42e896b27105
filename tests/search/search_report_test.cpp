/*
 * Holds print_search_report to a plain serial rendering of the same report. The reference writes a
 * numbered heading and the census page for each result, then the sorted person index, and both
 * tests compare the two texts byte for byte. The results and the positions made from them must
 * belong together, since the index takes its page numbers from the positions.
 */
#include "search/search_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "report/print_census_page.h"
#include "search/person_index.h"
#include "search/result_order.h"
#include "search_database.h"

namespace {

// The report as it reads when written a page at a time.
std::string one_at_a_time(const OpenDatabase& db, const std::vector<std::uint16_t>& results,
                          const std::vector<std::uint16_t>& positions) {
  std::ostringstream out;
  for (std::size_t k = 0; k < results.size(); ++k) {
    out << "\r\nPage " << k + 1 << "\r\n";
    print_census_page(out, db, results[k]);
  }
  std::vector<IndexEntry> entries = collect_index_entries(db, results);
  sort_index_entries(entries);
  write_person_index(out, entries, positions);
  return out.str();
}

TEST(SearchReport, ALongReportReadsAsOneWrittenPageByPage) {
  SearchDatabase data = many_pages();
  std::vector<std::uint16_t> results;
  for (std::uint16_t h = 301; h >= 2; --h) {
    // Going down and leaving out multiples of 5 gives 240 pages out of header order: header 301 is
    // page 1 and 299 is page 2.
    if (h % 5 != 0) results.push_back(h);
  }
  const std::vector<std::uint16_t> positions = result_positions(results, data.db().header_count);
  std::ostringstream out;
  print_search_report(out, data.db(), results, positions);
  EXPECT_TRUE(out.good());
  EXPECT_EQ(out.str(), one_at_a_time(data.db(), results, positions));
}

// Slots that name records the person file does not hold, between runs of
// records it does: each page reads as the record report prints it.
TEST(SearchReport, DamagedPagesReadAsOneWrittenPageByPage) {
  namespace hf = header_field;
  struct Page {
    const char* year;
    std::vector<std::uint32_t> slots;
  };
  // The person file holds nine records, so 99 and 1000 name none. They stand between good slots or
  // alone on a page, and the last page names its records backwards.
  const Page pages[] = {
      {"1850", {1, 2, 99, 3}}, {"1880", {4, 5, 6}}, {"1910", {7, 1000, 8}},
      {"1790", {99}},          {"1820", {9}},       {"1900", {9, 8, 7}},
  };
  std::vector<std::string> headers;
  for (const Page& page : pages) {
    RawHeader header;
    header.field(hf::kYear, 4, page.year);
    for (std::size_t slot = 0; slot < page.slots.size(); ++slot)
      header.slot(slot, page.slots[slot]);
    headers.push_back(header.bytes);
  }
  std::vector<std::string> persons;
  for (std::uint16_t n = 1; n <= 9; ++n) {
    persons.push_back(entry_bytes(n, "SMITH", "", "Given " + std::to_string(n)));
  }
  SearchDatabase data(headers, persons);
  std::vector<std::uint16_t> results;
  for (std::uint16_t h = 2; h < 2 + std::size(pages); ++h) results.push_back(h);
  const std::vector<std::uint16_t> positions = result_positions(results, data.db().header_count);
  std::ostringstream out;
  print_search_report(out, data.db(), results, positions);
  const std::string report = out.str();
  EXPECT_EQ(report, one_at_a_time(data.db(), results, positions));
  // Equal texts would prove little if the damage never showed, so the mark of an unreadable record
  // must be there.
  EXPECT_NE(report.find("(unreadable)"), std::string::npos);
}

}  // namespace
