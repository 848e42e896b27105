#include "store/person_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/reading_view.h"
#include "support/file_size_limit.h"

namespace {

PersonRecord numbered_person(std::uint16_t k) {
  PersonRecord p{};
  p.header_no = k;
  std::strcpy(p.surname, "SMITH");
  return p;
}

class PersonFileTest : public testing::Test {
 protected:
  void make_file(std::uint32_t count) {
    std::filesystem::resize_file(path_, 0);
    for (std::uint32_t k = 1; k <= count; ++k) {
      ASSERT_FALSE(write_person(file_, k, numbered_person(static_cast<std::uint16_t>(k))));
    }
    ASSERT_EQ(file_.size(), count * 170u);
  }

  ScratchDirectory dir_;
  std::string path_ = person_file_path(dir_.path());
  RecordFile file_ = open_database_file(path_).file;
};

// A record the file does not hold is not another record: 0 and numbers past
// the last read nothing, so that a damaged slot is never taken for the last
// record and written through.
// The same with the file in a reading view, whose records are read where
// they lie.
TEST_F(PersonFileTest, ReadGivesOnlyTheRecordsTheFileHolds) {
  make_file(3);
  const std::vector<std::pair<std::uint32_t, int>> cases = {
      {0, -1}, {1, 1}, {3, 3}, {4, -1}, {std::numeric_limits<std::uint32_t>::max(), -1}};
  for (const bool in_view : {false, true}) {
    std::optional<ReadingView> view;
    if (in_view) view.emplace(file_);
    for (const auto& [n, record] : cases) {
      const std::optional<PersonRecord> person = read_person(file_, n);
      EXPECT_EQ(person ? person->header_no : -1, record) << "n = " << n << ", view " << in_view;
    }
  }
}

// A page's entries come in runs of consecutive numbers, read at once; each
// must read exactly as read_person reads it, in slot order.
TEST_F(PersonFileTest, PageEntriesReadAsEachSlotNamesThem) {
  make_file(6);
  struct Case {
    std::vector<std::uint32_t> slots;
    std::vector<int> records;  // -1: the slot names no record of the file
  };
  const Case cases[] = {
      {{}, {}},
      {{2, 3, 4}, {2, 3, 4}},
      {{5, 1, 2, 6}, {5, 1, 2, 6}},
      {{4, 4, 3}, {4, 4, 3}},
      {{5, 6, 7, 9}, {5, 6, -1, -1}},
      {{7, 1, 2}, {-1, 1, 2}},
      {{1, 0, 3}, {1}},  // the first empty slot ends the page
  };
  for (const bool in_view : {false, true}) {
    std::optional<ReadingView> view;
    if (in_view) view.emplace(file_);
    for (const Case& c : cases) {
      HeaderRecord header{};
      std::copy(c.slots.begin(), c.slots.end(), header.person_slots.begin());
      std::vector<int> read;
      for (const std::optional<PersonRecord>& p : read_page_entries(file_, header)) {
        read.push_back(p ? p->header_no : -1);
      }
      EXPECT_EQ(read, c.records) << testing::PrintToString(c.slots) << ", view " << in_view;
    }
  }
}

TEST_F(PersonFileTest, AnEmptyFileHoldsNoRecord) {
  EXPECT_FALSE(read_person(file_, 1));
  HeaderRecord header{};
  header.person_slots[0] = 1;
  const std::vector<std::optional<PersonRecord>> entries = read_page_entries(file_, header);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(entries[0]);
}

TEST_F(PersonFileTest, WriteAcceptsOnlyExistingNumbersAndTheNextOne) {
  struct Case {
    std::uint32_t n;
    int result;
    std::uint64_t count_after;
  };
  const std::vector<Case> cases = {{1, 0, 3}, {3, 0, 3},
                                   {4, 0, 4}, {5, 1, 3},
                                   {0, 1, 3}, {std::numeric_limits<std::uint32_t>::max(), 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = " << c.n);
    make_file(3);
    const auto before = file_bytes(path_);
    EXPECT_EQ(
        write_person(file_, c.n, numbered_person(99)),
        c.result == 0 ? std::error_code() : std::make_error_code(std::errc::invalid_argument));
    EXPECT_EQ(file_.size(), c.count_after * 170);
    if (c.result == 0) {
      EXPECT_EQ(read_person(file_, c.n)->header_no, 99);
    } else {
      EXPECT_EQ(file_bytes(path_), before);
    }
  }
}

TEST_F(PersonFileTest, FirstWriteToAnEmptyFileAppendsRecordOne) {
  EXPECT_FALSE(write_person(file_, 1, numbered_person(7)));
  EXPECT_EQ(file_.size(), 170u);
  EXPECT_EQ(read_person(file_, 1)->header_no, 7);
}

// A disk that fills in the middle of an append takes part of the record;
// the file is cut back to the records it held, and the error says why.
TEST_F(PersonFileTest, AFailedAppendLeavesTheFileAsItWas) {
  make_file(3);
  const auto before = file_bytes(path_);
  std::error_code error;
  {
    const FileSizeLimit limit(3 * 170 + 100);
    error = write_person(file_, 4, numbered_person(99));
  }
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(file_bytes(path_), before);
}

}  // namespace
