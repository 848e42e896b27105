/*
 * Exercises RecordFile on real files: reads past the end, the errors of a failed open, and what a
 * move and a close leave behind.
 */
#include "store/record_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "scratch_directory.h"

namespace {

TEST(RecordFile, ReadPastTheEndFillsZeros) {
  ScratchDirectory dir;
  write_file(dir.file("f"), {1, 2, 3});
  std::error_code error;
  RecordFile file = RecordFile::open(dir.file("f"), RecordFile::Mode::read_only, error);
  ASSERT_TRUE(file.is_open()) << error.message();
  std::vector<std::uint8_t> out(5, 0xFF);
  // Of the five bytes asked for from offset 1 only 2 and 3 exist; the other three are zeroed, and
  // the short read is still reported as an error.
  EXPECT_EQ(file.read_at(1, out), std::errc::io_error);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{2, 3, 0, 0, 0}));
  EXPECT_FALSE(file.read_at(0, std::span(out).first(3)));
}

TEST(RecordFile, OpenTellsWhyItFailed) {
  ScratchDirectory dir;
  write_file(dir.file("f"), {1});
  std::error_code error;
  EXPECT_FALSE(RecordFile::open(dir.file("g"), RecordFile::Mode::read_write, error).is_open());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(RecordFile::open(dir.file("f"), RecordFile::Mode::create_new, error).is_open());
  EXPECT_EQ(error, std::errc::file_exists);
  // The refused create_new must not have truncated the file that was already there.
  EXPECT_EQ(file_bytes(dir.file("f")), std::vector<std::uint8_t>{1});
}

TEST(RecordFile, MovingHandsOverTheFile) {
  ScratchDirectory dir;
  std::error_code error;
  RecordFile first = RecordFile::open(dir.file("f"), RecordFile::Mode::create_new, error);
  RecordFile second = std::move(first);
  EXPECT_FALSE(first.is_open());
  ASSERT_TRUE(second.is_open());
  // Writing at offset 2 of an empty file leaves a gap, which reads as two zeros.
  EXPECT_FALSE(second.write(2, std::vector<std::uint8_t>{7}));
  EXPECT_FALSE(second.sync());
  EXPECT_EQ(file_bytes(dir.file("f")), (std::vector<std::uint8_t>{0, 0, 7}));
  second.close();
  EXPECT_EQ(second.sync(), std::errc::bad_file_descriptor);
  EXPECT_EQ(second.size(), 0u);
}

}  // namespace
