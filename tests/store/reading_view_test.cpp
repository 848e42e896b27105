/*
 * Compares what a file answers while a ReadingView is open on it with what it answers without one.
 * The fixture writes given bytes to a scratch file and opens that for reading and writing; the
 * tests then try read_at, mapped and size before, during and after a view, and on an empty file.
 */
#include "store/reading_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "scratch_directory.h"

namespace {

class ReadingViews : public testing::Test {
 protected:
  RecordFile open(const std::vector<std::uint8_t>& bytes) {
    write_file(dir_.file("f"), bytes);
    std::error_code error;
    RecordFile file = RecordFile::open(dir_.file("f"), RecordFile::Mode::read_write, error);
    EXPECT_TRUE(file.is_open()) << error.message();
    return file;
  }

  ScratchDirectory dir_;
};

// Reads of every offset and length around the file's end, with and without
// a view, must agree, the zeros past the end included.
TEST_F(ReadingViews, ReadsAsTheFileReads) {
  const RecordFile file = open({1, 2, 3, 4, 5, 6, 7});
  auto all_reads = [&] {
    std::vector<std::pair<bool, std::vector<std::uint8_t>>> reads;
    // The file ends at 7, so the loops cover reads that stay inside, cross the end or begin past
    // it. Offset 5 with length 4 finds only the bytes 6 and 7.
    for (std::uint64_t offset = 0; offset <= 9; ++offset) {
      for (std::size_t length = 0; length <= 9; ++length) {
        // The file holds no 0xEE, so a byte that a read left untouched cannot pass for a zero
        // filled in.
        std::vector<std::uint8_t> out(length, 0xEE);
        const bool whole = !file.read_at(offset, out);
        reads.emplace_back(whole, out);
      }
    }
    return reads;
  };
  const auto without = all_reads();
  const ReadingView view(file);
  EXPECT_EQ(all_reads(), without);
  EXPECT_EQ(file.size(), 7u);
}

TEST_F(ReadingViews, MappedBytesOnlyWhileTheViewIsOpenAndOnlyWhole) {
  const RecordFile file = open({1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(file.mapped(0, 1).empty());
  {
    const ReadingView view(file);
    const auto bytes = file.mapped(2, 5);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{3, 4, 5, 6, 7}));
    // 3 + 5 = 8 passes the end: the answer is empty, not the four bytes that are there.
    EXPECT_TRUE(file.mapped(3, 5).empty());
    EXPECT_TRUE(file.mapped(8, 0).empty());
    {
      const ReadingView second(file);
      EXPECT_FALSE(file.mapped(0, 7).empty());
    }
    EXPECT_FALSE(file.mapped(0, 7).empty()) << "a second view must not end the first";
  }
  EXPECT_TRUE(file.mapped(0, 1).empty());
}

TEST_F(ReadingViews, AnEmptyFileReadsAsBefore) {
  const RecordFile file = open({});
  const ReadingView view(file);
  std::vector<std::uint8_t> out(3, 0xEE);
  EXPECT_EQ(file.read_at(0, out), std::errc::io_error);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(file.size(), 0u);
}

TEST_F(ReadingViews, AfterTheViewTheFileIsReadAndSizedAnew) {
  // The view ends before the write, which then appends at offset 2; a size of 2 remembered from
  // the view would fail the checks below.
  RecordFile file = open({1, 2});
  { const ReadingView view(file); }
  ASSERT_FALSE(file.write(2, std::vector<std::uint8_t>{3}));
  EXPECT_EQ(file.size(), 3u);
  std::vector<std::uint8_t> out(3);
  EXPECT_FALSE(file.read_at(0, out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
