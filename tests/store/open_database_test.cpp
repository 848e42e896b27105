/*
 * Checks the step that follows opening a database's two files: their sizes must be whole numbers
 * of records, 495 bytes for headers and 170 for persons, and the counts must fit their types. An
 * accepted database gets its counts set and header record 1 zeroed, or created if the header file
 * was empty. A rejected one keeps its header file as it was, and a read-only one is accepted
 * without that write. Tests put bytes in the files by path, open them into db_, run the check and
 * then look at the files again.
 */
#include "store/open_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/header_layout.h"
#include "support/file_size_limit.h"

namespace {

// A database directory holding files of the given contents (none when
// nothing is given), opened as the program opens one.
class OpenDatabaseTest : public testing::Test {
 protected:
  // Opening creates a file that does not exist yet, which the test of an empty directory relies
  // on. A failed ASSERT here leaves only this helper, not the test that called it.
  void open() {
    db_.header_file = open_database_file(header_path_).file;
    db_.person_file = open_database_file(person_path_).file;
    ASSERT_TRUE(db_.header_file.is_open() && db_.person_file.is_open());
  }
  void open_with(const std::vector<std::uint8_t>& headers,
                 const std::vector<std::uint8_t>& persons) {
    write_file(header_path_, headers);
    write_file(person_path_, persons);
    open();
  }

  // The paths are built from dir_, so it must be declared before them.
  ScratchDirectory dir_;
  std::string header_path_ = header_file_path(dir_.path());
  std::string person_path_ = person_file_path(dir_.path());
  OpenDatabase db_;
};

TEST_F(OpenDatabaseTest, EmptyDirectoryGetsTheScratchHeader) {
  open();
  EXPECT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::accepted);
  EXPECT_EQ(db_.header_count, 1);
  EXPECT_EQ(db_.person_count, 0u);
  // The header file grew from nothing to one zeroed record, which is why the count is 1, while the
  // person file stays empty.
  EXPECT_EQ(file_bytes(header_path_), std::vector<std::uint8_t>(495, 0));
  EXPECT_EQ(std::filesystem::file_size(person_path_), 0u);
}

TEST_F(OpenDatabaseTest, SizesDecideTheOutcome) {
  struct Case {
    std::size_t header_bytes;
    std::size_t person_bytes;
    SizeCheck outcome;
  };
  // The last row has both sizes wrong and expects the header's fault, so the header file is judged
  // first. An empty header file is no fault in itself: with 169 person bytes, the person file is
  // blamed.
  const std::vector<Case> cases = {
      {495, 0, SizeCheck::accepted},
      {3 * 495, 2 * 170, SizeCheck::accepted},
      {496, 0, SizeCheck::header_size_wrong},
      {494, 170, SizeCheck::header_size_wrong},
      {495, 171, SizeCheck::person_size_wrong},
      {0, 169, SizeCheck::person_size_wrong},
      {496, 171, SizeCheck::header_size_wrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.header_bytes << " / " << c.person_bytes << " bytes");
    const auto headers = pattern_bytes(c.header_bytes);
    open_with(headers, pattern_bytes(c.person_bytes));
    const SizeCheck outcome = count_records_and_clear_scratch_header(db_);
    EXPECT_EQ(outcome, c.outcome);
    if (outcome == SizeCheck::accepted) {
      EXPECT_EQ(db_.header_count, c.header_bytes / 495);
      EXPECT_EQ(db_.person_count, c.person_bytes / 170);
    } else {
      EXPECT_EQ(file_bytes(header_path_), headers) << "a rejected database is not written";
    }
    // The cases share db_, so the files are closed before the next case rewrites and reopens them.
    close_database(db_);
  }
}

TEST_F(OpenDatabaseTest, RecordOneIsZeroedWhateverItHeld) {
  const auto headers = pattern_bytes(3 * 495);
  open_with(headers, {});
  ASSERT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::accepted);
  const auto after = file_bytes(header_path_);
  ASSERT_EQ(after.size(), headers.size());
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.begin() + 495),
            std::vector<std::uint8_t>(495, 0));
  // Only the first 495 bytes may change; records 2 and 3 must keep their pattern.
  EXPECT_TRUE(std::equal(after.begin() + 495, after.end(), headers.begin() + 495));
}

TEST_F(OpenDatabaseTest, HeaderCountMustFitSixteenBits) {
  const std::vector<std::pair<std::uintmax_t, SizeCheck>> cases = {
      {65535, SizeCheck::accepted}, {65536, SizeCheck::too_many_headers}};
  for (const auto& [records, outcome] : cases) {
    SCOPED_TRACE(testing::Message() << records << " records");
    // resize_file needs an existing file, and emptying it first drops what the case before left,
    // so the new length is one hole that reads as zeros.
    write_file(header_path_, {});
    std::filesystem::resize_file(header_path_, records * 495);  // sparse: costs no disk
    open();
    EXPECT_EQ(count_records_and_clear_scratch_header(db_), outcome);
    if (outcome == SizeCheck::accepted) {
      EXPECT_EQ(db_.header_count, 65535);
    }
    close_database(db_);
  }
}

TEST_F(OpenDatabaseTest, PersonCountMustFitThirtyTwoBits) {
  // The largest accepted count takes 4,294,967,295 * 170 bytes, about 730 GB of apparent size, so
  // the file system must allow sparse files that long.
  const std::vector<std::pair<std::uintmax_t, SizeCheck>> cases = {
      {0xFFFFFFFFu, SizeCheck::accepted}, {0x100000000u, SizeCheck::too_many_persons}};
  for (const auto& [records, outcome] : cases) {
    SCOPED_TRACE(testing::Message() << records << " records");
    // The accepted case writes record 1 into this file, so it is emptied to start both cases
    // alike.
    write_file(header_path_, {});
    write_file(person_path_, {});
    std::filesystem::resize_file(person_path_, records * 170);  // sparse: costs no disk
    open();
    EXPECT_EQ(count_records_and_clear_scratch_header(db_), outcome);
    if (outcome == SizeCheck::accepted) {
      // The count now has the largest value 32 bits can hold, so there is no number left for
      // another person.
      EXPECT_TRUE(person_file_full(db_));
    }
    close_database(db_);
  }
}

TEST_F(OpenDatabaseTest, AMissingPersonFileIsRejectedAfterTheHeaderChecks) {
  std::vector<std::uint8_t> headers(2 * 495, 0);
  write_file(header_path_, headers);
  // Only the header file is opened; db_.person_file stays closed, which stands for the missing
  // file.
  db_.header_file = open_database_file(header_path_).file;
  EXPECT_FALSE(pages_name_entries(db_.header_file));
  // This is the low byte of the first person slot in record 2, so that page now names entry 1.
  // With the slots at zero, as before, no page names an entry.
  headers[495 + kHeaderPersonSlots.offset] = 1;
  write_file(header_path_, headers);
  EXPECT_TRUE(pages_name_entries(db_.header_file));
  EXPECT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::person_file_missing);
  EXPECT_EQ(file_bytes(header_path_), headers) << "a rejected database is not written";
  // With a wrong header size as well, the size is reported rather than the missing person file.
  write_file(header_path_, std::vector<std::uint8_t>(496, 0));
  EXPECT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::header_size_wrong);
}

TEST_F(OpenDatabaseTest, RecordOneOfAReadOnlyDatabaseIsNotWritten) {
  const auto headers = pattern_bytes(2 * 495);
  open_with(headers, {});
  // The flag must be set before the check runs, since the check decides there whether to write
  // record 1.
  db_.read_only = true;
  EXPECT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::accepted);
  EXPECT_EQ(db_.header_count, 2);
  EXPECT_EQ(file_bytes(header_path_), headers);
}

TEST_F(OpenDatabaseTest, ARecordOneThatCannotBeWrittenRejectsTheDatabase) {
  open();
  std::error_code error;
  {
    // The limit lives only in this block, so it covers the attempt to add record 1 and is gone
    // before the checks below.
    const FileSizeLimit full_disk(0);
    EXPECT_EQ(count_records_and_clear_scratch_header(db_, &error), SizeCheck::header_unwritable);
  }
  // The optional second argument receives the cause of the failed write, while the return value
  // only tells that record 1 could not be written.
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(std::filesystem::file_size(header_path_), 0u);
}

TEST_F(OpenDatabaseTest, CloseClosesBothFiles) {
  open();
  close_database(db_);
  EXPECT_FALSE(db_.header_file.is_open());
  EXPECT_FALSE(db_.person_file.is_open());
}

}  // namespace
