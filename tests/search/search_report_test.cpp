#include "search/search_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "report/print_census_page.h"
#include "schedules/schedule_pages.h"
#include "search/person_index.h"
#include "search/result_order.h"
#include "search_database.h"

namespace {

// The report as it reads when written a page at a time.
std::string one_at_a_time(const OpenDatabase& db, const std::vector<std::uint16_t>& results,
                          const std::vector<std::uint16_t>& positions) {
  SchedulePages pages;
  std::ostringstream out;
  for (std::size_t k = 0; k < results.size(); ++k) {
    out << "\r\nPage " << k + 1 << "\r\n";
    print_census_page(out, db, pages, results[k]);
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
    if (h % 5 != 0) results.push_back(h);
  }
  const std::vector<std::uint16_t> positions = result_positions(results, data.db().header_count);
  std::ostringstream out;
  print_search_report(out, data.db(), results, positions);
  EXPECT_TRUE(out.good());
  EXPECT_EQ(out.str(), one_at_a_time(data.db(), results, positions));
}

}  // namespace
