#include "store/database_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "scratch_directory.h"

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
  EXPECT_FALSE(fs::exists(dir.file("rol$head.dta")));
}

TEST(DatabaseFile, ExactNameIsPreferred) {
  ScratchDirectory dir;
  write_file(dir.file("ROL$PERS.DTA"), pattern_bytes(170));
  write_file(dir.file("rol$pers.dta"), {});
  EXPECT_EQ(resolve_database_path(dir.file("rol$pers.dta")), dir.file("rol$pers.dta"));
  EXPECT_EQ(resolve_database_path(dir.file("Rol$Pers.dta")), dir.file("ROL$PERS.DTA"));
}

TEST(DatabaseFile, NewFileGetsTheLowerCaseName) {
  ScratchDirectory dir;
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
  fs::permissions(path, fs::perms::none);
  OpenedFile opened = open_database_file(path);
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
