/*
 * Checks how a database file is looked up, opened or made: a test sets up a scratch directory,
 * opens a file in it and compares the outcome, the name reported and what is then on disk. The
 * earlier tests open by a whole path; the later ones hold the directory open and pass a file name
 * and a file system, which lets them refuse writes or forbid making a missing file. A write
 * answers an error code, so EXPECT_FALSE on it means that it succeeded.
 */
#include "store/database_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "scratch_directory.h"
#include "support/pass_through_file_system.h"

namespace fs = std::filesystem;

namespace {

TEST(DatabaseFile, PathsJoinTheDirectoryAndTheLowerCaseNames) {
  EXPECT_EQ(header_file_path("SMITH"), "SMITH/rol$head.dta");
  EXPECT_EQ(person_file_path("SMITH"), "SMITH/rol$pers.dta");
}

TEST(DatabaseFile, MissingFilesAreCreatedEmpty) {
  ScratchDirectory dir;
  for (const std::string& path : {header_file_path(dir.path()), person_file_path(dir.path())}) {
    OpenedFile opened = open_database_file(path);
    EXPECT_EQ(opened.outcome, FileOpenOutcome::created) << path;
    EXPECT_TRUE(opened.file.is_open());
    EXPECT_EQ(opened.name, path);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
  }
}

TEST(DatabaseFile, ExistingFileIsOpenedForReadingAndWriting) {
  ScratchDirectory dir;
  const std::string path = header_file_path(dir.path());
  write_file(path, pattern_bytes(495));
  OpenedFile opened = open_database_file(path);
  ASSERT_EQ(opened.outcome, FileOpenOutcome::opened);
  EXPECT_EQ(opened.file.size(), 495u);
  // Offset 495 is the end of the file, so this write lengthens it to 495 + 495 = 990 bytes.
  EXPECT_FALSE(opened.file.write(495, std::vector<std::uint8_t>(495)));
  EXPECT_EQ(fs::file_size(path), 990u);
}

TEST(DatabaseFile, FileIsFoundWithoutRegardToCase) {
  ScratchDirectory dir;
  write_file(dir.file("ROL$HEAD.DTA"), pattern_bytes(495));
  OpenedFile opened = open_database_file(header_file_path(dir.path()));
  EXPECT_EQ(opened.outcome, FileOpenOutcome::opened);
  EXPECT_EQ(opened.name, dir.file("ROL$HEAD.DTA"));
  EXPECT_EQ(opened.file.size(), 495u);
  // A lower-case file made beside the one in capitals would leave two header files whose names
  // differ only in case.
  EXPECT_FALSE(fs::exists(dir.file("rol$head.dta")));
}

TEST(DatabaseFile, ExactNameIsPreferred) {
  ScratchDirectory dir;
  write_file(dir.file("ROL$PERS.DTA"), pattern_bytes(170));
  write_file(dir.file("rol$pers.dta"), {});
  EXPECT_EQ(resolve_database_path(dir.file("rol$pers.dta")), dir.file("rol$pers.dta"));
  // Neither name matches exactly here, and both match when case is ignored. The one in capitals
  // wins as the first in name order, since capitals sort before small letters in ASCII.
  EXPECT_EQ(resolve_database_path(dir.file("Rol$Pers.dta")), dir.file("ROL$PERS.DTA"));
}

TEST(DatabaseFile, NewFileGetsTheLowerCaseName) {
  ScratchDirectory dir;
  // No entry matches in any case, so the file is made, under the lower-case name and not the one
  // asked for.
  OpenedFile opened = open_database_file(dir.file("ROL$PERS.DTA"));
  EXPECT_EQ(opened.outcome, FileOpenOutcome::created);
  EXPECT_EQ(opened.name, dir.file("rol$pers.dta"));
  EXPECT_TRUE(fs::exists(dir.file("rol$pers.dta")));
}

TEST(DatabaseFile, MissingDirectoryFails) {
  ScratchDirectory dir;
  OpenedFile opened = open_database_file(header_file_path(dir.file("NODB")));
  EXPECT_EQ(opened.outcome, FileOpenOutcome::failed);
  EXPECT_FALSE(opened.file.is_open());
  EXPECT_FALSE(fs::exists(dir.file("NODB")));
}

TEST(DatabaseFile, UnopenableFileFailsAndIsLeftAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens a file whatever its permissions";
  ScratchDirectory dir;
  const std::string path = header_file_path(dir.path());
  const auto content = pattern_bytes(990);
  write_file(path, content);
  // With no permission at all, reading is refused as well as writing, so falling back to opening
  // for reading only cannot succeed either.
  fs::permissions(path, fs::perms::none);
  OpenedFile opened = open_database_file(path);
  // The comparison of the content below has to read the file again.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(opened.outcome, FileOpenOutcome::failed);
  EXPECT_FALSE(opened.file.is_open());
  EXPECT_EQ(file_bytes(path), content);
}

TEST(DatabaseFile, NameTakenByADirectoryFails) {
  ScratchDirectory dir;
  const std::string path = header_file_path(dir.path());
  fs::create_directory(path);
  EXPECT_EQ(open_database_file(path).outcome, FileOpenOutcome::failed);
  EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace

namespace {

// Callers pass the result as a temporary that is gone once the open is over, and then go on using
// the opened file.
DatabaseDirectory held(const ScratchDirectory& dir) {
  std::error_code error;
  return DatabaseDirectory::open(dir.path(), error);
}

TEST(DatabaseFile, AFileThatMayNotBeWrittenIsOpenedForReading) {
  for (const std::errc refusal : {std::errc::permission_denied, std::errc::read_only_file_system}) {
    SCOPED_TRACE(std::make_error_code(refusal).message());
    ScratchDirectory dir;
    write_file(dir.file("rol$head.dta"), pattern_bytes(495));
    // Declared before the opened file so that it outlives it: a file goes on using the file system
    // that opened it.
    WriteRefusingFileSystem refusing(refusal);
    OpenedFile opened = open_database_file(held(dir), kHeaderFileName, refusing);
    EXPECT_EQ(opened.outcome, FileOpenOutcome::opened_read_only);
    EXPECT_EQ(opened.file.size(), 495u);
    // Nor is a missing one made where nothing may be written.
    EXPECT_EQ(open_database_file(held(dir), kPersonFileName, refusing).outcome,
              FileOpenOutcome::failed);
  }
}

TEST(DatabaseFile, AFileWithoutWritePermissionIsOpenedForReading) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes a file whatever its permissions";
  ScratchDirectory dir;
  write_file(dir.file("rol$head.dta"), pattern_bytes(495));
  fs::permissions(dir.file("rol$head.dta"), fs::perms::owner_read);
  OpenedFile opened = open_database_file(held(dir), kHeaderFileName, real_file_system());
  EXPECT_EQ(opened.outcome, FileOpenOutcome::opened_read_only);
  // An error is expected here: a file opened for reading only refuses the write.
  EXPECT_TRUE(opened.file.write(0, pattern_bytes(495)));
}

TEST(DatabaseFile, AMissingFileIsMadeOnlyWhenAsked) {
  ScratchDirectory dir;
  EXPECT_EQ(open_database_file(held(dir), kPersonFileName, real_file_system(), false).outcome,
            FileOpenOutcome::missing);
  EXPECT_FALSE(fs::exists(dir.file("rol$pers.dta")));
}

// What is not a regular file is refused before it can be read or written:
// a link is not followed (and what it names is neither made nor touched),
// a FIFO is not waited on.
TEST(DatabaseFile, OnlyARegularFileIsOpened) {
  struct Case {
    const char* name;
    void (*make)(const ScratchDirectory& dir);
  };
  const Case cases[] = {
      {"a link to a file outside",
       [](const ScratchDirectory& dir) {
         write_file(dir.file("outside"), pattern_bytes(600));
         fs::create_symlink(dir.file("outside"), dir.file("rol$head.dta"));
       }},
      {"a link to nothing",
       [](const ScratchDirectory& dir) {
         // The target does not exist, so an open that followed the link and made missing files
         // would create it.
         fs::create_symlink(dir.file("outside"), dir.file("rol$head.dta"));
       }},
      {"a FIFO",
       [](const ScratchDirectory& dir) {
         // The owner may read and write the FIFO, so its kind and not its permissions is what gets
         // it refused. A failed ASSERT_EQ leaves only this function, not the whole test.
         ASSERT_EQ(::mkfifo(dir.file("rol$head.dta").c_str(), 0600), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    c.make(dir);
    // Taken before the open: true for the first case and false for the other two, so a target made
    // by the open shows up as a change.
    const bool outside = fs::exists(dir.file("outside"));
    OpenedFile opened = open_database_file(held(dir), kHeaderFileName, real_file_system());
    EXPECT_EQ(opened.outcome, FileOpenOutcome::failed);
    EXPECT_FALSE(opened.file.is_open());
    EXPECT_EQ(fs::exists(dir.file("outside")), outside);
    if (outside) {
      EXPECT_EQ(file_bytes(dir.file("outside")), pattern_bytes(600));
    }
  }
}

}  // namespace
