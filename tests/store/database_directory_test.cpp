#include "store/database_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

DatabaseDirectory held(const std::string& path) {
  std::error_code error;
  DatabaseDirectory directory = DatabaseDirectory::open(path, error);
  EXPECT_FALSE(error) << path;
  return directory;
}

TEST(DatabaseDirectory, EntriesAreFoundIgnoringCaseTheExactNameFirst) {
  ScratchDirectory dir;
  write_file(dir.file("ROL$PERS.DTA"), {});
  write_file(dir.file("Rol$Head.dta"), {});
  write_file(dir.file("ROL$HEAD.DTA"), {});
  const DatabaseDirectory directory = held(dir.path());
  EXPECT_EQ(directory.find_entry("rol$pers.dta"), "ROL$PERS.DTA");
  EXPECT_EQ(directory.find_entry("Rol$Head.dta"), "Rol$Head.dta");
  EXPECT_EQ(directory.find_entry("rol$head.dta"), "ROL$HEAD.DTA") << "the first in name order";
  EXPECT_EQ(directory.find_entry("RO$TMPHD"), "ro$tmphd") << "a new file's name";
}

// Held open, the directory is the one chosen whatever is done to its name.
TEST(DatabaseDirectory, FollowsTheDirectoryAndNotItsName) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("D1"));
  fs::create_directory(dir.file("D2"));
  write_file(dir.file("D1/one"), {});
  const DatabaseDirectory directory = held(dir.file("D1"));
  fs::rename(dir.file("D1"), dir.file("D1x"));
  fs::rename(dir.file("D2"), dir.file("D1"));
  EXPECT_TRUE(directory.has_entry("one"));
  EXPECT_FALSE(directory.gone());
  fs::remove_all(dir.file("D1x"));
  EXPECT_FALSE(directory.has_entry("one"));
  EXPECT_TRUE(directory.gone());
}

TEST(DatabaseDirectory, AMissingDirectoryIsNotOpened) {
  ScratchDirectory dir;
  std::error_code error;
  EXPECT_FALSE(DatabaseDirectory::open(dir.file("NODB"), error).is_open());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

}  // namespace
