#include "store/database_directory.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/file_system.h"

namespace {

namespace fs = std::filesystem;

DatabaseDirectory held(const std::string& path) {
  std::error_code error;
  DatabaseDirectory directory = DatabaseDirectory::open(path, error);
  EXPECT_FALSE(error) << path;
  return directory;
}

// A folder that may be entered but not listed (mode 311) is held, and its
// files open by name. Root lists every folder, so the test gives up root
// for nobody in a child process (the statement of EXPECT_EXIT runs in one);
// the child first makes sure the folder cannot be listed there.
TEST(DatabaseDirectory, AFolderThatCannotBeListedOpensItsFilesByName) {
  ScratchDirectory dir;
  const std::string db = dir.file("DB");
  fs::create_directory(db);
  write_file(db + "/rol$head.dta", std::vector<std::uint8_t>(495));
  fs::permissions(db + "/rol$head.dta", fs::perms::all & ~fs::perms::others_exec &
                                            ~fs::perms::group_exec & ~fs::perms::owner_exec);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(db, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec |
                          fs::perms::others_exec);
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
          std::_Exit(2);
        }
        if (DIR* listing = ::opendir(db.c_str())) {
          ::closedir(listing);
          std::_Exit(3);
        }
        std::error_code error;
        const DatabaseDirectory directory = DatabaseDirectory::open(db, error);
        const OpenedFile opened =
            open_database_file(directory, "rol$head.dta", real_file_system(), false);
        std::_Exit(directory.is_open() && opened.outcome == FileOpenOutcome::opened ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  fs::permissions(db, fs::perms::owner_all, fs::perm_options::add);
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
