#include "store/read_only_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scratch_directory.h"
#include "small_database.h"
#include "store/journal_layout.h"
#include "store/rollback_journal.h"

namespace {

// Each way a database can fail to open for reading, with the error and the
// file that the exports and the verbs tell the user.
TEST(ReadOnlyDatabase, EachFailureNamesItsErrorAndFile) {
  struct Case {
    const char* name;
    std::function<std::string(const ScratchDirectory&)> make;  // answers the path to open
    std::error_code error;
    std::string file;
  };
  const auto enoent = std::make_error_code(std::errc::no_such_file_or_directory);
  const Case cases[] = {
      {"no such directory", [](const ScratchDirectory& d) { return d.file("none"); }, enoent, ""},
      {"a file, not a directory",
       [](const ScratchDirectory& d) {
         write_file(d.file("plain"), {1});
         return d.file("plain");
       },
       std::make_error_code(std::errc::not_a_directory), ""},
      {"no header file",
       [](const ScratchDirectory& d) {
         write_file(person_file_path(d.path()), {});
         return d.path();
       },
       enoent, "rol$head.dta"},
      {"no person file",
       [](const ScratchDirectory& d) {
         write_file(header_file_path(d.path()), std::vector<std::uint8_t>(495, 0));
         return d.path();
       },
       enoent, "rol$pers.dta"},
      {"a change cut short",
       [](const ScratchDirectory& d) {
         write_small_database(d.path(), {{"One", {1}}}, 1);
         write_file(d.file(kJournalFileName), {});
         return d.path();
       },
       change_cut_short_error(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory dir;
    ReadFailure failure;
    EXPECT_FALSE(open_database_files(c.make(dir), failure));
    EXPECT_EQ(failure.error, c.error);
    EXPECT_EQ(failure.file, c.file);
  }
}

// A database copied from a FAT disk keeps its upper-case names, and the
// messages name its files as the directory holds them.
TEST(ReadOnlyDatabase, FilesAreNamedAsTheDirectoryHoldsThem) {
  const ScratchDirectory dir;
  write_file(dir.file("ROL$HEAD.DTA"), std::vector<std::uint8_t>(2 * 495, 0));
  ReadFailure failure;
  EXPECT_FALSE(open_database_files(dir.path(), failure));
  EXPECT_EQ(failure.file, "rol$pers.dta");
  write_file(dir.file("ROL$PERS.DTA"), {});
  const std::optional<DatabaseFiles> files = open_database_files(dir.path(), failure);
  ASSERT_TRUE(files);
  EXPECT_EQ(files->header_name, "ROL$HEAD.DTA");
  EXPECT_EQ(files->header_file.size(), 2u * 495);
}

// Counted as the program counts a database, and refused where the program
// would refuse it, in one line that points to the check.
TEST(ReadOnlyDatabase, ADatabaseThatIsNotWholeRecordsIsRefusedInOneLine) {
  const ScratchDirectory dir;
  write_small_database(dir.path(), {{"One", {1, 2}}, {"Two", {}}}, 2);
  std::string failure;
  const std::optional<OpenDatabase> db = open_read_only_database(dir.path(), failure);
  ASSERT_TRUE(db) << failure;
  EXPECT_EQ(db->header_count, 3);
  EXPECT_EQ(db->person_count, 2u);
  std::vector<std::uint8_t> persons = file_bytes(person_file_path(dir.path()));
  persons.push_back(0);
  write_file(person_file_path(dir.path()), persons);
  EXPECT_FALSE(open_read_only_database(dir.path(), failure));
  EXPECT_EQ(failure, "rol$pers.dta is not a whole number of records (see 'rolvane check')");
}

}  // namespace
