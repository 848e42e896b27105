#include "store/unfinished_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "store/database_lock.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  const char* name;
  std::vector<std::string> files;
  bool removed;
};

// Only a folder holding nothing but new files of a rewrite is a killed
// merge's or split's: one with a marker has a switch due, one with database
// files or anything else is someone's, an empty one a database just made.
TEST(UnfinishedDatabase, OnlyFoldersHoldingNothingButTheNewFilesGo) {
  const Folder folders[] = {
      {"BOTH", {"ro$tmphd", "ro$tmppr"}, true},
      {"HEADER", {"ro$tmphd"}, true},
      {"MARKED", {"ro$tmphd", "ro$tmppr", "ro$ready"}, false},
      {"OLDPAIR", {"ro$tmphd", "rol$head.dta", "rol$pers.dta"}, false},
      {"NOTES", {"ro$tmphd", "notes.txt"}, false},
      {"EMPTY", {}, false},
  };
  ScratchDirectory dir;
  for (const Folder& folder : folders) {
    fs::create_directory(dir.file(folder.name));
    for (const std::string& file : folder.files) {
      write_file(dir.file(folder.name) + "/" + file, pattern_bytes(600));
    }
  }
  std::error_code error;
  const DatabaseDirectory parent = DatabaseDirectory::open(dir.path(), error);
  EXPECT_EQ(remove_unfinished_databases(real_file_system(), parent),
            (std::vector<std::string>{"BOTH", "HEADER"}));
  for (const Folder& folder : folders) {
    EXPECT_EQ(fs::exists(dir.file(folder.name)), !folder.removed) << folder.name;
  }
}

// A merge still writing in another window holds the new folder's lock.
TEST(UnfinishedDatabase, AFolderBeingWrittenIsLeftAlone) {
  ScratchDirectory dir;
  fs::create_directory(dir.file("MERGED"));
  write_file(dir.file("MERGED/ro$tmphd"), pattern_bytes(495));
  std::error_code error;
  const DatabaseDirectory writing = DatabaseDirectory::open(dir.file("MERGED"), error);
  ASSERT_EQ(lock_database(writing), DatabaseLock::taken);
  const DatabaseDirectory parent = DatabaseDirectory::open(dir.path(), error);
  EXPECT_TRUE(remove_unfinished_databases(real_file_system(), parent).empty());
  EXPECT_TRUE(fs::exists(dir.file("MERGED/ro$tmphd")));
}

}  // namespace
