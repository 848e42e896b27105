#include "store/working_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

TEST(MakeDatabaseDirectory, MakesTheUpperCaseNameAndForcesItToTheDevice) {
  ScratchDirectory dir;
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  const MadeDirectory made = make_database_directory("smith", dir.path(), logging);
  ASSERT_TRUE(made);
  EXPECT_EQ(made.name, "SMITH");
  EXPECT_TRUE(fs::is_directory(dir.file("SMITH")));
  EXPECT_EQ(logging.log(), std::vector<std::string>{"sync directory"});
}

// Only a name in use is a duplicate; every other refusal gives its reason.
TEST(MakeDatabaseDirectory, RefusalsSayWhy) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("Smith"));
  write_file(dir.file("plain"), {});
  struct Case {
    const char* name;
    std::string directory;
    DirectoryRefusal refusal;
    const char* reason;
  };
  const Case cases[] = {
      {"SMITH", dir.path(), DirectoryRefusal::exists, "the name is in use"},
      {"plain", dir.path(), DirectoryRefusal::exists, "the name is in use"},
      {"", dir.path(), DirectoryRefusal::no_name, "no name was typed"},
      {"a/b", dir.path(), DirectoryRefusal::invalid_name, "the name is not valid"},
      {"..", dir.path(), DirectoryRefusal::invalid_name, "the name is not valid"},
      {"new", dir.file("gone"), DirectoryRefusal::system, "the working folder is gone"},
      {"new", dir.file("plain"), DirectoryRefusal::system, "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MadeDirectory made = make_database_directory(c.name, c.directory);
    EXPECT_FALSE(made);
    EXPECT_EQ(made.refusal, c.refusal);
    EXPECT_EQ(directory_refusal_reason(made), c.reason);
  }
  EXPECT_FALSE(fs::exists(dir.file("NEW")));
}

// A folder whose entry may not outlast a crash is taken back.
TEST(MakeDatabaseDirectory, AFolderThatCannotBeForcedToTheDeviceIsRemoved) {
  ScratchDirectory dir;
  FaultyFileSystem failing(0, FaultyFileSystem::Mode::once);
  const MadeDirectory made = make_database_directory("smith", dir.path(), failing);
  EXPECT_EQ(made.refusal, DirectoryRefusal::system);
  EXPECT_FALSE(fs::exists(dir.file("SMITH")));
}

}  // namespace
