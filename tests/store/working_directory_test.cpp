#include "store/working_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"
#include "support/faulty_file_system.h"

namespace {

namespace fs = std::filesystem;

DatabaseDirectory held(const std::string& path) {
  std::error_code ignored;
  return DatabaseDirectory::open(path, ignored);
}

// The directory made is the one held: renamed at once behind the
// program's back, it is still the one written into.
TEST(MakeDatabaseDirectory, MakesTheUpperCaseNameHeldOpenAndForcesItToTheDevice) {
  ScratchDirectory dir;
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  const MadeDirectory made = make_database_directory("smith", held(dir.path()), logging);
  ASSERT_TRUE(made);
  EXPECT_EQ(made.name, "SMITH");
  EXPECT_TRUE(fs::is_directory(dir.file("SMITH")));
  EXPECT_EQ(logging.log(), std::vector<std::string>{"sync directory"});
  fs::rename(dir.file("SMITH"), dir.file("MOVED"));
  fs::create_directory(dir.file("SMITH"));
  EXPECT_TRUE(real_file_system().create(made.directory, "file").is_open());
  EXPECT_TRUE(fs::exists(dir.file("MOVED/file")));
  EXPECT_FALSE(fs::exists(dir.file("SMITH/file")));
}

// Only a name in use is a duplicate; every other refusal gives its reason.
TEST(MakeDatabaseDirectory, RefusalsSayWhy) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("Smith"));
  write_file(dir.file("plain"), {});
  fs::create_directory(dir.file("gone"));
  const DatabaseDirectory working = held(dir.path());
  const DatabaseDirectory gone = held(dir.file("gone"));
  fs::remove(dir.file("gone"));
  struct Case {
    const char* name;
    const DatabaseDirectory& directory;
    DirectoryRefusal refusal;
    const char* reason;
  };
  const Case cases[] = {
      {"SMITH", working, DirectoryRefusal::exists, "the name is in use"},
      {"plain", working, DirectoryRefusal::exists, "the name is in use"},
      {"", working, DirectoryRefusal::no_name, "no name was typed"},
      {"a/b", working, DirectoryRefusal::invalid_name, "the name is not valid"},
      {"..", working, DirectoryRefusal::invalid_name, "the name is not valid"},
      {"new", gone, DirectoryRefusal::system, "the working folder is gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MadeDirectory made = make_database_directory(c.name, c.directory, real_file_system());
    EXPECT_FALSE(made);
    EXPECT_EQ(made.refusal, c.refusal);
    EXPECT_EQ(directory_refusal_reason(made), c.reason);
  }
  EXPECT_FALSE(fs::exists(dir.file("NEW")));
}

// Names are code page 437, and every letter that has a capital there gets
// it: é and É name one database as e and E do, σ and Σ too.
TEST(MakeDatabaseDirectory, AccentedAndGreekLettersHaveOneCaseInNames) {
  ScratchDirectory dir;
  const DatabaseDirectory working = held(dir.path());
  const MadeDirectory made = make_database_directory("caf\x82", working, real_file_system());
  ASSERT_TRUE(made);
  EXPECT_EQ(made.name, "CAF\x90");
  fs::create_directory(dir.file("\xe5igma"));
  for (const char* taken : {"caf\x82", "CAF\x90", "Caf\x90", "\xe4IGMA"}) {
    SCOPED_TRACE(taken);
    EXPECT_EQ(make_database_directory(taken, working, real_file_system()).refusal,
              DirectoryRefusal::exists);
  }
}

// A folder whose entry may not outlast a crash is taken back.
TEST(MakeDatabaseDirectory, AFolderThatCannotBeForcedToTheDeviceIsRemoved) {
  ScratchDirectory dir;
  FaultyFileSystem failing(0, FaultyFileSystem::Mode::once);
  const MadeDirectory made = make_database_directory("smith", held(dir.path()), failing);
  EXPECT_EQ(made.refusal, DirectoryRefusal::system);
  EXPECT_FALSE(fs::exists(dir.file("SMITH")));
}

}  // namespace
