/*
 * Checks that header records of 495 bytes are read and written by a record number counted from 1.
 * The fixture keeps one file open and refills it through its path. The number in a record's first
 * person slot shows which record a read returned, and the raw file bytes show where a write
 * landed. A number out of range is brought to the nearest record on reading; on writing, one past
 * the end becomes the place after the last record.
 */
#include "store/header_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/reading_view.h"

namespace {

// A header that tells which record it was written as.
HeaderRecord numbered_header(std::uint32_t k) {
  HeaderRecord h{};
  h.person_slots[0] = k;
  h.county[0] = 'C';
  return h;
}

class HeaderFileTest : public testing::Test {
 protected:
  // A header file of `count` records, record k being numbered_header(k).
  void make_file(std::uint16_t count) {
    // Cutting the file to nothing lets a test call this once per case; otherwise a record appended
    // by an earlier case would remain.
    std::filesystem::resize_file(path_, 0);
    for (std::uint16_t k = 1; k <= count; ++k)
      ASSERT_FALSE(write_header(file_, k, numbered_header(k)));
    ASSERT_EQ(file_.size(), count * 495u);
  }
  // n counts from 1, so record 2 is bytes 495 to 989; the file must hold at least n whole records.
  std::vector<std::uint8_t> record_bytes(std::size_t n) const {
    const auto bytes = file_bytes(path_);
    return {bytes.begin() + (n - 1) * 495, bytes.begin() + n * 495};
  }
  static std::vector<std::uint8_t> bytes_of(const HeaderRecord& h) {
    const HeaderBytes b = encode_header(h);
    return {b.begin(), b.end()};
  }

  // The order of these members matters: path_ is built from dir_, and file_ is opened from path_.
  ScratchDirectory dir_;
  std::string path_ = header_file_path(dir_.path());
  RecordFile file_ = open_database_file(path_).file;
};

// The same with the file in a reading view, whose records are decoded
// where they lie.
TEST_F(HeaderFileTest, ReadClampsTheRecordNumber) {
  make_file(3);
  const std::vector<std::pair<std::uint16_t, std::uint32_t>> cases = {{0, 1}, {1, 1}, {2, 2},
                                                                      {3, 3}, {4, 3}, {65535, 3}};
  for (const bool in_view : {false, true}) {
    std::optional<ReadingView> view;
    if (in_view) view.emplace(file_);
    for (const auto& [n, record] : cases) {
      EXPECT_EQ(read_header(file_, n).person_slots[0], record)
          << "n = " << n << ", view " << in_view;
    }
  }
}

// A file shorter than one record holds none, in a view or not.
TEST_F(HeaderFileTest, ReadOfAFileOfNoWholeRecordIsTheEmptyHeader) {
  EXPECT_EQ(encode_header(read_header(file_, 1)), HeaderBytes{});
  EXPECT_EQ(encode_header(read_header(file_, 7)), HeaderBytes{});
  write_file(path_, std::vector<std::uint8_t>(100, 'A'));
  const ReadingView view(file_);
  EXPECT_EQ(encode_header(read_header(file_, 1)), HeaderBytes{});
}

TEST_F(HeaderFileTest, ReadReturnsTheRecordAsWritten) {
  make_file(2);
  EXPECT_EQ(bytes_of(read_header(file_, 2)), record_bytes(2));
}

TEST_F(HeaderFileTest, WriteOverwritesOrAppendsAfterTheLast) {
  struct Case {
    std::uint16_t n;
    std::size_t written_as;
    std::size_t count_after;
  };
  // In a file of three records, number 8 is written as record 4, so the file grows to 4 * 495 =
  // 1980 bytes with no gap; number 0 overwrites record 1.
  const std::vector<Case> cases = {{1, 1, 3}, {3, 3, 3}, {4, 4, 4},
                                   {8, 4, 4}, {0, 1, 3}, {65535, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = " << c.n);
    make_file(3);
    EXPECT_FALSE(write_header(file_, c.n, numbered_header(99)));
    EXPECT_EQ(file_.size(), c.count_after * 495);
    EXPECT_EQ(record_bytes(c.written_as), bytes_of(numbered_header(99)));
    for (std::size_t k = 1; k <= 3; ++k) {
      if (k != c.written_as) {
        EXPECT_EQ(record_bytes(k), bytes_of(numbered_header(k))) << k;
      }
    }
  }
}

TEST(HeaderFile, ClosedFileReadsZerosAndRefusesWrites) {
  RecordFile closed;
  // The result of write_header converts to true on failure, as an error code does.
  EXPECT_TRUE(write_header(closed, 1, numbered_header(5)));
  EXPECT_EQ(encode_header(read_header(closed, 1)), HeaderBytes{});
}

}  // namespace
