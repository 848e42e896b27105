#include "search/search_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/print_census_page.h"
#include "schedules/schedule_pages.h"
#include "search/person_index.h"
#include "search/result_order.h"
#include "search/search_report_command.h"
#include "search_database.h"
#include "support/faulty_file_system.h"
#include "support/in_directory.h"
#include "support/reopened_database.h"
#include "support/scripted_terminal.h"

namespace {

namespace hf = header_field;

// Three hundred pages, more than one worker's share, of a household year
// and two population years, each with one to four entries.
SearchDatabase many_pages() {
  const char* years[] = {"1790", "1850", "1880"};
  const char* names[] = {"SMITH", "BROWN", "JONES", "ADAMS", "SMITH"};
  std::vector<std::string> headers;
  std::vector<std::string> persons;
  for (std::uint16_t h = 2; h < 302; ++h) {
    RawHeader header;
    header.field(hf::kYear, 4, years[h % 3]).field(hf::kCounty, 20, "County " + std::to_string(h));
    for (int slot = 0; slot <= h % 4; ++slot) {
      persons.push_back(
          entry_bytes(h, names[persons.size() % 5], "", "Given " + std::to_string(h)));
      header.slot(slot, static_cast<std::uint32_t>(persons.size()));
    }
    headers.push_back(header.bytes);
  }
  return SearchDatabase(headers, persons);
}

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

// The T command under a file system that fails at every step in turn,
// once or as a crash: the report file is afterwards the old one or the
// whole new one, the user is told which, and a failure that the program
// outlives leaves no temporary file.
TEST(SearchReport, TheCommandReplacesTheOldReportOnlyWithAWholeNewOne) {
  SearchDatabase data = many_pages();
  const std::vector<std::uint16_t> results{301, 300, 2};
  const std::vector<std::uint16_t> positions = result_positions(results, data.db().header_count);
  ScratchDirectory work;
  const InDirectory in_work(work.path());
  const auto write_with = [&](FileSystem& fs) {
    std::ofstream(kSearchReportFile, std::ios::binary | std::ios::trunc) << "old report";
    ScriptedTerminal term(keys({'x'}));
    Console con(term);
    search_report_command(con, data.db(), results, positions, fs, ReportEncoding::cp437);
    return row_text(term.last_screen(), 11, 21, 52);
  };
  ASSERT_EQ(write_with(real_file_system()), "     Copies of the records found");
  const std::string whole = whole_file(kSearchReportFile);
  std::string told;
  for_every_failing_step([&](FileSystem& faulty) { told = write_with(faulty); },
                         [&](const std::string& fault) {
                           SCOPED_TRACE(fault);
                           const bool replaced = told == "     Copies of the records found";
                           EXPECT_EQ(whole_file(kSearchReportFile),
                                     replaced ? whole : "old report");
                           if (fault.starts_with("failure")) {
                             EXPECT_FALSE(std::filesystem::exists(kNewSearchReportFile));
                           }
                         });
}

}  // namespace
