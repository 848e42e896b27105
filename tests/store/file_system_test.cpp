#include "store/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"
#include "store/fixed_records.h"
#include "store/record_reader.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

DatabaseDirectory held(const std::string& path) {
  std::error_code error;
  return DatabaseDirectory::open(path, error);
}

// A file keeps the file system that opened it: the store's record
// functions, which know only the file, write through it.
TEST(FileSystem, AFileWritesThroughTheFileSystemThatOpenedIt) {
  ScratchDirectory dir;
  const DatabaseDirectory directory = held(dir.path());
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  RecordFile file = logging.create(directory, "f");
  ASSERT_TRUE(file.is_open());
  EXPECT_FALSE(write_record(file, 1, pattern_bytes(10)));
  EXPECT_FALSE(file.sync());
  RecordFile moved = std::move(file);
  EXPECT_FALSE(moved.truncate(5));
  EXPECT_EQ(logging.log(), (std::vector<std::string>{"create f", "write", "sync", "truncate"}));
  EXPECT_EQ(file_bytes(dir.file("f")), std::vector<std::uint8_t>(pattern_bytes(5)));
}

// Reads go through it too, those of the record functions and of a
// reader's buffer alike; a failed one hands out zeros and says why.
TEST(FileSystem, AFileReadsThroughTheFileSystemThatOpenedIt) {
  ScratchDirectory dir;
  write_file(dir.file("f"), pattern_bytes(20));
  const DatabaseDirectory directory = held(dir.path());
  FaultyFileSystem failing(0, FaultyFileSystem::Mode::crash, FaultyFileSystem::Steps::reads);
  std::error_code error;
  const RecordFile file = failing.open(directory, "f", RecordFile::Mode::read_only, error);
  std::vector<std::uint8_t> out(10, 0xEE);
  EXPECT_EQ(read_clamped_record(file, 2, out), std::errc::io_error);
  EXPECT_EQ(out, std::vector<std::uint8_t>(10, 0));
  RecordReader reader(file, 10);
  EXPECT_EQ(reader.record(1)[0], 0);
  EXPECT_EQ(reader.error(), std::errc::io_error);
  EXPECT_EQ(failing.log(), (std::vector<std::string>{"read", "read"}));
}

TEST(FileSystem, ACallThatFailsTellsWhy) {
  ScratchDirectory dir;
  const DatabaseDirectory directory = held(dir.path());
  FaultyFileSystem failing(1, FaultyFileSystem::Mode::crash);
  RecordFile file = failing.create(directory, "f");
  EXPECT_EQ(write_record(file, 1, pattern_bytes(10)), std::errc::io_error);
  EXPECT_EQ(file.sync(), std::errc::io_error);
  EXPECT_EQ(failing.failed_step(), "write");
  EXPECT_EQ(fs::file_size(dir.file("f")), 0u);
}

// Whatever is written to a file that has lost its name is lost when it is
// closed: the write is refused instead, as if the folder were gone.
TEST(FileSystem, AWriteToAFileWhoseDirectoryWasRemovedIsRefused) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("D1"));
  const DatabaseDirectory directory = held(dir.file("D1"));
  RecordFile file = real_file_system().create(directory, "rol$head.dta");
  ASSERT_FALSE(file.write(0, pattern_bytes(495)));
  fs::remove_all(dir.file("D1"));
  EXPECT_EQ(file.write(495, pattern_bytes(495)), std::errc::no_such_file_or_directory);
  EXPECT_EQ(file.truncate(0), std::errc::no_such_file_or_directory);
  EXPECT_EQ(file.sync(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(real_file_system().sync_directory(directory), std::errc::no_such_file_or_directory);
}

TEST(FileSystem, RenamesAndRemovalsStayInTheDirectoryHeld) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("D1"));
  fs::create_directory(dir.file("D2"));
  write_file(dir.file("D1/a"), {1});
  write_file(dir.file("D2/a"), {2});
  const DatabaseDirectory directory = held(dir.file("D1"));
  fs::rename(dir.file("D1"), dir.file("D1x"));
  fs::rename(dir.file("D2"), dir.file("D1"));
  ASSERT_FALSE(real_file_system().rename(directory, "a", "b"));
  EXPECT_FALSE(real_file_system().remove(directory, "b"));
  EXPECT_FALSE(real_file_system().remove(directory, "b")) << "nothing to remove is no failure";
  EXPECT_FALSE(real_file_system().sync_directory(directory));
  EXPECT_FALSE(fs::exists(dir.file("D1x/a")));
  EXPECT_EQ(file_bytes(dir.file("D1/a")), std::vector<std::uint8_t>{2});
}

}  // namespace
