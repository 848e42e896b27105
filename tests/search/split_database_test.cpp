#include "search/split_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "search_database.h"
#include "store/database_file.h"
#include "support/pass_through_file_system.h"

namespace {

namespace hf = header_field;

// The system's file system, but writes fail from the n-th on.
class FailingWrites : public PassThroughFileSystem {
 public:
  explicit FailingWrites(int failing) : failing_(failing) {}
  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    if (++writes_ >= failing_) return std::make_error_code(std::errc::io_error);
    return real_file_system().write(file, offset, data);
  }

 private:
  int failing_;
  int writes_ = 0;
};

std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class SplitDatabaseTest : public testing::Test {
 protected:
  // Header 2 (entries 2, 3, 4) is not found; header 3 (entries 5, 1) is
  // found before header 4 (entries 6, 7, 8).
  SearchDatabase data_{{RawHeader{}.field(hf::kCounty, 20, "Left").slot(0, 2).slot(1, 3).slot(2, 4).bytes,
                        RawHeader{}.field(hf::kCounty, 20, "Second").slot(0, 5).slot(1, 1).bytes,
                        RawHeader{}.field(hf::kCounty, 20, "First").slot(0, 6).slot(1, 7).slot(2, 8).bytes},
                       {entry_bytes(3, "E", "", ""), entry_bytes(2, "X", "", ""), entry_bytes(2, "Y", "", ""),
                        entry_bytes(2, "Z", "", ""), entry_bytes(3, "D", "", ""), entry_bytes(4, "A", "", ""),
                        entry_bytes(4, "B", "", ""), entry_bytes(4, "C", "", "")}};
  ScratchDirectory out_;
  const std::vector<std::uint16_t> results_{4, 3};
};

TEST_F(SplitDatabaseTest, CopiesTheFoundPagesRenumbered) {
  ASSERT_EQ(write_split_database(real_file_system(), data_.db(), results_, out_.path()), SplitOutcome::written);
  const std::string headers = concat(
      {std::string(495, '\0'),
       RawHeader{}.field(hf::kCounty, 20, "First").slot(0, 1).slot(1, 2).slot(2, 3).bytes,
       RawHeader{}.field(hf::kCounty, 20, "Second").slot(0, 4).slot(1, 5).bytes});
  const std::string persons = concat({entry_bytes(2, "A", "", ""), entry_bytes(2, "B", "", ""),
                                      entry_bytes(2, "C", "", ""), entry_bytes(3, "D", "", ""),
                                      entry_bytes(3, "E", "", "")});
  EXPECT_EQ(text(file_bytes(header_file_path(out_.path()))), headers);
  EXPECT_EQ(text(file_bytes(person_file_path(out_.path()))), persons);
}

TEST_F(SplitDatabaseTest, AFailedWriteRemovesTheNewDatabase) {
  const std::string directory = out_.file("NEW");
  std::filesystem::create_directory(directory);
  FailingWrites fs(2);
  EXPECT_EQ(write_split_database(fs, data_.db(), results_, directory), SplitOutcome::write_failed);
  EXPECT_FALSE(std::filesystem::exists(directory));
}

TEST_F(SplitDatabaseTest, AFileThatCannotBeCreatedIsTold) {
  const std::string directory = out_.file("NEW");
  std::filesystem::create_directory(directory);
  std::filesystem::create_directory(person_file_path(directory));
  EXPECT_EQ(write_split_database(real_file_system(), data_.db(), results_, directory),
            SplitOutcome::person_file_not_created);
  EXPECT_FALSE(std::filesystem::exists(header_file_path(directory)));
  EXPECT_EQ(write_split_database(real_file_system(), data_.db(), results_, out_.file("NONE")),
            SplitOutcome::header_file_not_created);
}

}  // namespace
