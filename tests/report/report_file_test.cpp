#include "report/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../store/scratch_directory.h"
#include "support/faulty_file_system.h"
#include "support/file_size_limit.h"
#include "support/pass_through_file_system.h"
#include "support/reopened_database.h"

namespace {

namespace fs = std::filesystem;

// A piece long enough to go to the file in more than one write.
const std::string kPiece = std::string(3 << 20, 'x') + "\r\n";

void write_piece(std::ostream& out) {
  out << kPiece;
}

class ReportFileTest : public testing::Test {
 protected:
  std::string report() const { return dir_.file("report.txt"); }
  std::string temporary() const { return dir_.file("report.tmp"); }
  void put_old_report() const {
    std::ofstream(report(), std::ios::binary | std::ios::trunc) << "old report\r\n";
  }
  ScratchDirectory dir_;
  std::error_code error_;
  const DatabaseDirectory directory_ = DatabaseDirectory::open(dir_.path(), error_);
};

// Whatever step fails, once or as a crash, the report holds afterwards the
// old text or the old text with the whole piece after it, and the answer
// says which: a crash cannot leave part of the piece in it.
TEST_F(ReportFileTest, AFailedAppendIsCutBackToTheOldReport) {
  put_old_report();
  ReportOutcome outcome{};
  for_every_failing_step(
      [&](FileSystem& faulty) {
        put_old_report();
        outcome = append_to_report(faulty, directory_, "report.txt", "report.tmp",
                                   ReportEncoding::cp437, write_piece);
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(whole_file(report()),
                  outcome == ReportOutcome::written ? "old report\r\n" + kPiece : "old report\r\n");
        if (fault.starts_with("failure")) {
          EXPECT_FALSE(fs::exists(dir_.file("report.tmp")));
        }
      });
  EXPECT_EQ(append_to_report(real_file_system(), directory_, "report.txt", "report.tmp",
                             ReportEncoding::cp437, write_piece),
            ReportOutcome::written);
  EXPECT_EQ(whole_file(report()), "old report\r\n" + kPiece + kPiece);
}

TEST_F(ReportFileTest, AnAppendToAFullDiskIsCutBack) {
  put_old_report();
  {
    FileSizeLimit limit(1 << 20);
    EXPECT_EQ(append_to_report(real_file_system(), directory_, "report.txt", "report.tmp",
                               ReportEncoding::cp437, write_piece),
              ReportOutcome::write_failed);
  }
  EXPECT_EQ(whole_file(report()), "old report\r\n");
}

// A report made by a failed append goes again.
TEST_F(ReportFileTest, AReportMadeForAFailedAppendIsRemoved) {
  FileSizeLimit limit(1 << 20);
  EXPECT_EQ(append_to_report(real_file_system(), directory_, "report.txt", "report.tmp",
                             ReportEncoding::cp437, write_piece),
            ReportOutcome::write_failed);
  EXPECT_FALSE(fs::exists(report()));
}

// Whatever step fails, once or as a crash, the report is afterwards the
// old one or the whole new one, and no temporary file is left.
TEST_F(ReportFileTest, AFailedReplacementLeavesTheOldReport) {
  ReportOutcome outcome{};
  for_every_failing_step(
      [&](FileSystem& faulty) {
        put_old_report();
        outcome = replace_report(faulty, directory_, "report.txt", "report.tmp",
                                 ReportEncoding::cp437, write_piece);
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(whole_file(report()),
                  outcome == ReportOutcome::written ? kPiece : "old report\r\n");
        if (fault.starts_with("failure")) {
          EXPECT_FALSE(fs::exists(temporary()));
        }
      });
}

TEST_F(ReportFileTest, AReplacementOnAFullDiskLeavesTheOldReport) {
  put_old_report();
  {
    FileSizeLimit limit(1 << 20);
    EXPECT_EQ(replace_report(real_file_system(), directory_, "report.txt", "report.tmp",
                             ReportEncoding::cp437, write_piece),
              ReportOutcome::write_failed);
  }
  EXPECT_EQ(whole_file(report()), "old report\r\n");
  EXPECT_FALSE(fs::exists(temporary()));
}

// A file in the way of the new report: the old report is as it was.
TEST_F(ReportFileTest, AReplacementThatCannotBeMadeIsTold) {
  put_old_report();
  fs::create_directory(temporary());
  EXPECT_EQ(replace_report(real_file_system(), directory_, "report.txt", "report.tmp",
                           ReportEncoding::cp437, write_piece),
            ReportOutcome::not_created);
  EXPECT_EQ(whole_file(report()), "old report\r\n");
  fs::create_directory(dir_.file("folder"));
  EXPECT_EQ(append_to_report(real_file_system(), directory_, "folder", "report.tmp",
                             ReportEncoding::cp437, write_piece),
            ReportOutcome::not_created);
}

// The report written anew in place of the old one keeps what the user set:
// its permissions, and a report that may not be written is not replaced.
TEST_F(ReportFileTest, TheOldReportsPermissionsHold) {
  put_old_report();
  fs::permissions(report(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const auto command : {append_to_report, replace_report}) {
    EXPECT_EQ(command(real_file_system(), directory_, "report.txt", "report.tmp",
                      ReportEncoding::cp437, write_piece),
              ReportOutcome::written);
    EXPECT_EQ(fs::status(report()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  put_old_report();
  WriteRefusingFileSystem read_only(std::errc::permission_denied);
  for (const auto command : {append_to_report, replace_report}) {
    EXPECT_EQ(command(read_only, directory_, "report.txt", "report.tmp", ReportEncoding::cp437,
                      write_piece),
              ReportOutcome::not_created);
    EXPECT_EQ(whole_file(report()), "old report\r\n");
  }
}

// In UTF-8 only the new text is encoded: the old report, whatever it was
// written in, is kept byte for byte before it.
TEST_F(ReportFileTest, Utf8EncodesTheNewTextAndKeepsTheOldReportAsItIs) {
  std::ofstream(report(), std::ios::binary | std::ios::trunc) << "old \xC9\xCD\r\n";
  const auto framed = [](std::ostream& out) { out << "\xC9\xCD\xBB\r\n"; };
  EXPECT_EQ(append_to_report(real_file_system(), directory_, "report.txt", "report.tmp",
                             ReportEncoding::utf8, framed),
            ReportOutcome::written);
  EXPECT_EQ(whole_file(report()), "old \xC9\xCD\r\n╔═╗\r\n");
  EXPECT_EQ(replace_report(real_file_system(), directory_, "report.txt", "report.tmp",
                           ReportEncoding::utf8, framed),
            ReportOutcome::written);
  EXPECT_EQ(whole_file(report()), "╔═╗\r\n");
  {
    // The encoded text is longer than the limit though the text is not.
    FileSizeLimit limit(kPiece.size() + 2);
    const auto wide = [](std::ostream& out) { out << std::string(kPiece.size(), '\xCD'); };
    EXPECT_EQ(replace_report(real_file_system(), directory_, "report.txt", "report.tmp",
                             ReportEncoding::utf8, wide),
              ReportOutcome::write_failed);
  }
  EXPECT_EQ(whole_file(report()), "╔═╗\r\n");
}

}  // namespace
