#include "search/split_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "search_database.h"
#include "store/database_file.h"
#include "store/working_directory.h"
#include "support/faulty_file_system.h"
#include "support/reopened_database.h"

namespace {

namespace hf = header_field;

std::string text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

class SplitDatabaseTest : public testing::Test {
 protected:
  // Header 2 (entries 2, 3, 4) is not found; header 3 (entries 5, 1) is
  // found before header 4 (entries 6, 7, 8).
  SearchDatabase data_{
      {RawHeader{}.field(hf::kCounty, 20, "Left").slot(0, 2).slot(1, 3).slot(2, 4).bytes,
       RawHeader{}.field(hf::kCounty, 20, "Second").slot(0, 5).slot(1, 1).bytes,
       RawHeader{}.field(hf::kCounty, 20, "First").slot(0, 6).slot(1, 7).slot(2, 8).bytes},
      {entry_bytes(3, "E", "", ""), entry_bytes(2, "X", "", ""), entry_bytes(2, "Y", "", ""),
       entry_bytes(2, "Z", "", ""), entry_bytes(3, "D", "", ""), entry_bytes(4, "A", "", ""),
       entry_bytes(4, "B", "", ""), entry_bytes(4, "C", "", "")}};
  ScratchDirectory out_;
  std::error_code error_;
  const DatabaseDirectory parent_ = DatabaseDirectory::open(out_.path(), error_);
  const std::vector<std::uint16_t> results_{4, 3};
};

TEST_F(SplitDatabaseTest, CopiesTheFoundPagesRenumbered) {
  const MadeDirectory made = make_database_directory("new", parent_, real_file_system());
  ASSERT_EQ(write_split_database(real_file_system(), data_.db(), results_, parent_, made),
            NewDatabaseOutcome::written);
  const std::string headers =
      concat({std::string(495, '\0'),
              RawHeader{}.field(hf::kCounty, 20, "First").slot(0, 1).slot(1, 2).slot(2, 3).bytes,
              RawHeader{}.field(hf::kCounty, 20, "Second").slot(0, 4).slot(1, 5).bytes});
  const std::string persons =
      concat({entry_bytes(2, "A", "", ""), entry_bytes(2, "B", "", ""), entry_bytes(2, "C", "", ""),
              entry_bytes(3, "D", "", ""), entry_bytes(3, "E", "", "")});
  EXPECT_EQ(text(file_bytes(header_file_path(out_.file("NEW")))), headers);
  EXPECT_EQ(text(file_bytes(person_file_path(out_.file("NEW")))), persons);
}

// Whatever step of a split fails, once or as a crash from there on, the
// new database opens afterwards with all the found pages or none (or is not
// there at all), it has them all exactly when the split said so, and the
// open database is as it was.
TEST_F(SplitDatabaseTest, AFailureAtAnyStepLeavesTheNewDatabaseCompleteOrEmpty) {
  // Files of more than one block of writes each, so that a crash can
  // strike between the blocks of one file.
  std::vector<std::string> headers;
  std::vector<std::string> persons;
  std::vector<std::uint16_t> results;
  for (std::uint32_t p = 0; p < 2500; ++p) {
    headers.push_back(RawHeader{}
                          .field(hf::kCounty, 20, "Many")
                          .slot(0, 3 * p + 1)
                          .slot(1, 3 * p + 2)
                          .slot(2, 3 * p + 3)
                          .bytes);
    for (int k = 0; k < 3; ++k)
      persons.push_back(entry_bytes(static_cast<std::uint16_t>(p + 2), "E", "", ""));
    results.push_back(static_cast<std::uint16_t>(2500 + 1 - p));
  }
  SearchDatabase data(headers, persons);
  const std::string target = out_.file("NEW");
  const DatabaseBytes source = database_bytes(data.directory());
  ASSERT_EQ(write_split_database(real_file_system(), data.db(), results, parent_,
                                 make_database_directory("new", parent_, real_file_system())),
            NewDatabaseOutcome::written);
  const DatabaseBytes complete = database_bytes(target);
  std::filesystem::remove_all(target);

  bool written = false;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        std::filesystem::remove_all(target);
        const MadeDirectory made = make_database_directory("new", parent_, faulty);
        written = made && write_split_database(faulty, data.db(), results, parent_, made) ==
                              NewDatabaseOutcome::written;
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(database_bytes(data.directory()), source);
        expect_complete_or_empty(target, written, complete);
      });
}

// The new directory removed behind the program's back: nothing is made
// under its name anew.
TEST_F(SplitDatabaseTest, AFileThatCannotBeCreatedIsTold) {
  const MadeDirectory made = make_database_directory("new", parent_, real_file_system());
  std::filesystem::remove(out_.file("NEW"));
  EXPECT_EQ(write_split_database(real_file_system(), data_.db(), results_, parent_, made),
            NewDatabaseOutcome::header_file_not_created);
  EXPECT_FALSE(std::filesystem::exists(out_.file("NEW")));
}

}  // namespace
