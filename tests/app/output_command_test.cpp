#include "app/output_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../store/small_database.h"
#include "report/record_output.h"
#include "support/faulty_file_system.h"
#include "support/in_directory.h"
#include "support/reopened_database.h"
#include "support/scripted_terminal.h"

namespace {

// The O command under a file system that fails at every step in turn, once
// or as a crash: the record report holds afterwards what it held, or that
// and the whole page after it, and the user is told which.
TEST(RecordOutput, TheReportHoldsOnlyWholePages) {
  ScratchDirectory work;
  const InDirectory in_work(work.path());
  std::filesystem::create_directory("DATA");
  write_small_database("DATA", {{"Town", {1, 2}}}, 2);
  OpenDatabase db;
  db.header_file = open_database_file(header_file_path("DATA")).file;
  db.person_file = open_database_file(person_file_path("DATA")).file;
  ASSERT_EQ(count_records_and_clear_scratch_header(db), SizeCheck::accepted);
  const auto output_with = [&](FileSystem& fs) {
    std::ofstream(kRecordReportFile, std::ios::binary | std::ios::trunc) << "earlier\r\n";
    ScriptedTerminal term(keys({'x'}));
    Console con(term);
    output_record_command(con, db, 2, fs, ReportEncoding::cp437);
    return row_text(term.last_screen(), 11, 21, 55);
  };
  const std::string sent = "   This record has been sent to the";
  ASSERT_EQ(output_with(real_file_system()), sent);
  const std::string with_page = whole_file(kRecordReportFile);
  ASSERT_GT(with_page.size(), std::string("earlier\r\n").size());
  std::string told;
  for_every_failing_step([&](FileSystem& faulty) { told = output_with(faulty); },
                         [&](const std::string& fault) {
                           SCOPED_TRACE(fault);
                           EXPECT_EQ(whole_file(kRecordReportFile),
                                     told == sent ? with_page : "earlier\r\n");
                         });
}

}  // namespace
