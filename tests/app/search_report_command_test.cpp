#include "app/search_report_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "search/result_order.h"
#include "search/search_database.h"
#include "search/search_report.h"
#include "store/replace_file.h"
#include "support/faulty_file_system.h"
#include "support/in_directory.h"
#include "support/reopened_database.h"
#include "support/scripted_terminal.h"

namespace {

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
  for_every_failing_step(
      [&](FileSystem& faulty) { told = write_with(faulty); },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        const bool replaced = told == "     Copies of the records found";
        EXPECT_EQ(whole_file(kSearchReportFile), replaced ? whole : "old report");
        if (fault.starts_with("failure")) {
          EXPECT_FALSE(std::filesystem::exists(temporary_name_of(kSearchReportFile)));
        }
      });
}

}  // namespace
