#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "console/keys.h"
#include "store/database_lock.h"
#include "store/working_directory.h"
#include "support/pass_through_file_system.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

namespace fs = std::filesystem;

const std::string kEmpty(495, '\0');

// The real file system, but `act` runs once, right after the first write:
// the one of record 1 at the open, so that it happens to a database the
// program has open.
class BehindTheBack final : public PassThroughFileSystem {
 public:
  explicit BehindTheBack(std::function<void()> act) : act_(std::move(act)) {}
  std::error_code write(RecordFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> data) override {
    const std::error_code error = real().write(file, offset, data);
    if (act_) std::exchange(act_, nullptr)();
    return error;
  }

 private:
  std::function<void()> act_;
};

// The databases on a read-only medium, the working folder (where the
// report files go) on another that may be written.
class ReadOnlyDatabases final : public PassThroughFileSystem {
 protected:
  RecordFile open_file(const DatabaseDirectory& directory, const std::string& name,
                       RecordFile::Mode mode, std::error_code& error) override {
    if (directory.path() == "." || mode == RecordFile::Mode::read_only) {
      return PassThroughFileSystem::open_file(directory, name, mode, error);
    }
    error = std::make_error_code(std::errc::read_only_file_system);
    return RecordFile();
  }
};

class DatabaseOpenTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    make_database("D1", "Town");
  }

  // Pages "<town> 1" to "<town> 3" at records 2 to 4, with entries.
  void make_database(const std::string& name, const std::string& town) {
    make_dir(name);
    write_file(name + "/rol$head.dta",
               concat({kEmpty, page_1790(town + " 1", {1, 2}), page_1790(town + " 2", {3}),
                       page_1790(town + " 3", {4, 5})}));
    write_file(name + "/rol$pers.dta",
               concat({person_bytes(2, "ADAMS", "Ann"), person_bytes(2, "ADAMS", "Abel"),
                       person_bytes(3, "BAKER", "Bob"), person_bytes(4, "CLARK", "Cy"),
                       person_bytes(4, "CLARK", "Cora")}));
  }

  // The keys that pick the database `name` in the chooser, listed as the
  // file system lists the working directory before the first run.
  static std::vector<int> choose(const std::string& name) {
    const std::vector<std::string> names = list_subdirectories().value();
    const auto at = std::find(names.begin(), names.end(), name) - names.begin();
    return open_database(static_cast<std::size_t>(at));
  }

  std::string district() const { return row(3, 12, 31); }
  std::string files(const std::string& name) const {
    return file_bytes(name + "/rol$head.dta") + "|" + file_bytes(name + "/rol$pers.dta");
  }
};

// Renamed behind the program's back, and another database put under its
// old name: a deletion still works on the database that was opened.
TEST_F(DatabaseOpenTest, ADeletionWorksOnTheDirectoryOpenedWhateverItIsNowCalled) {
  make_database("D2", "Other");
  const std::vector<int> script = then(choose("D1"), {'D', 'Y'});
  const std::string d2 = files("D2");
  BehindTheBack renaming([this] {
    fs::rename(dir() / "D1", dir() / "D1x");
    fs::rename(dir() / "D2", dir() / "D1");
  });
  use_file_system(renaming);
  run_until_waiting(script);
  EXPECT_EQ(files("D1"), d2) << "the database now called D1 is untouched";
  EXPECT_EQ(file_bytes("D1x/rol$head.dta"),
            concat({kEmpty, page_1790("Town 1", {1, 2}), page_1790("Town 2", {3})}));
  EXPECT_EQ(file_bytes("D1x/rol$pers.dta"),
            concat({person_bytes(2, "ADAMS", "Ann"), person_bytes(2, "ADAMS", "Abel"),
                    person_bytes(3, "BAKER", "Bob")}));
  EXPECT_EQ(district(), "Town 2" + std::string(14, ' '));
}

// A page typed into a database whose folder was removed would be lost: it
// is refused as not saved.
TEST_F(DatabaseOpenTest, APageAddedToADatabaseWhoseFolderIsGoneIsNotSaved) {
  BehindTheBack removing([this] { fs::remove_all(dir() / "D1"); });
  use_file_system(removing);
  run_until_waiting(
      then(choose("D1"), keys({'A', key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7})));
  // The header form's write of record 1 is the first to fail.
  EXPECT_EQ(row(11, 9, 71), "The header could not be saved: the database's folder is gone.  ");
}

// A link is never followed: the file it names, outside the database, is
// not written.
TEST_F(DatabaseOpenTest, AHeaderFileThatIsALinkIsNotOpened) {
  write_file("outside", std::string(600, 'x'));
  fs::remove(dir() / "D1" / "rol$head.dta");
  fs::create_symlink(dir() / "outside", dir() / "D1" / "rol$head.dta");
  EXPECT_EQ(run(then(choose("D1"), {key::kEnter})), 1);
  EXPECT_EQ(err(), "Unable to open file D1/ROL$HEAD.DTA\n");
  EXPECT_EQ(file_bytes("outside"), std::string(600, 'x'));
}

// An empty person file made beside pages naming entries would show them
// all empty and let new entries take their numbers.
TEST_F(DatabaseOpenTest, PagesNamingEntriesWithoutAPersonFileAreRejected) {
  fs::remove(dir() / "D1" / "rol$pers.dta");
  const std::string headers = file_bytes("D1/rol$head.dta");
  run_until_waiting(choose("D1"));
  std::string shown;
  for (int r = 1; r <= 25; ++r) shown += row(r) + "\n";
  EXPECT_NE(shown.find("ERROR: Headers name entries but there is no person file"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Hit ESC to quit program, any other key to continue"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir() / "D1" / "rol$pers.dta"));
  EXPECT_EQ(file_bytes("D1/rol$head.dta"), headers);
}

TEST_F(DatabaseOpenTest, PagesWithoutEntriesGetAnEmptyPersonFile) {
  write_file("D1/rol$head.dta", concat({kEmpty, page_1790("Town 1", {})}));
  fs::remove(dir() / "D1" / "rol$pers.dta");
  run_until_waiting(choose("D1"));
  EXPECT_EQ(district(), "Town 1" + std::string(14, ' '));
  EXPECT_EQ(file_bytes("D1/rol$pers.dta"), "");
}

// On a read-only medium the database is browsed, searched and printed;
// whatever would write it is refused, and not a byte of it changes, not
// even record 1.
TEST_F(DatabaseOpenTest, AReadOnlyDatabaseIsReadAndNeverWritten) {
  write_file("D1/rol$head.dta",
             std::string(495, '\x01') + file_bytes("D1/rol$head.dta").substr(495));
  const std::string before = files("D1");
  ReadOnlyDatabases read_only;
  use_file_system(read_only);
  run_until_waiting(choose("D1"));
  EXPECT_EQ(district(), "Town 3" + std::string(14, ' '));
  EXPECT_EQ(row(3, 2, 10), "District:") << "no year list: nothing is added unasked";
  run_until_waiting(then(choose("D1"), {'P'}));
  EXPECT_EQ(district(), "Town 2" + std::string(14, ' '));
  for (const int command : {int{'A'}, int{'M'}, key::kPgDn, int{'D'}}) {
    SCOPED_TRACE(command);
    run_until_waiting(then(choose("D1"), {command}));
    EXPECT_EQ(row(11, 16, 63), "The database is read-only: it cannot be changed.");
    EXPECT_EQ(row(12, 16, 38), "Hit any key to continue");
    EXPECT_EQ(files("D1"), before);
    run_until_waiting(then(choose("D1"), {command, key::kEsc}));
    EXPECT_EQ(district(), "Town 3" + std::string(14, ' '));
  }
  run_until_waiting(then(choose("D1"), {'O'}));
  EXPECT_NE(file_bytes("rorecout.txt").find("Town 3"), std::string::npos);
  EXPECT_EQ(files("D1"), before);
}

TEST_F(DatabaseOpenTest, FilesWithoutWritePermissionAreOpenedForReading) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes a file whatever its permissions";
  const std::string before = files("D1");
  for (const char* file : {"rol$head.dta", "rol$pers.dta"}) {
    fs::permissions(dir() / "D1" / file, fs::perms::owner_read);
  }
  run_until_waiting(then(choose("D1"), {'D'}));
  EXPECT_EQ(row(11, 16, 63), "The database is read-only: it cannot be changed.");
  EXPECT_EQ(files("D1"), before);
}

const char* const kOpenElsewhere =
    "The database is open in another window: it is opened for reading only";

// Another program has D1 open: this one reads it, says so once, and refuses
// every change in the same words; not a byte changes, not even record 1.
// One run: the fixture puts the files back before each run, under a
// directory the lock taken here does not hold.
TEST_F(DatabaseOpenTest, ADatabaseOpenInAnotherProgramIsOpenedForReadingOnly) {
  write_file("D1/rol$head.dta",
             std::string(495, '\x01') + file_bytes("D1/rol$head.dta").substr(495));
  std::error_code error;
  const DatabaseDirectory other = DatabaseDirectory::open((dir() / "D1").string(), error);
  ASSERT_EQ(lock_database(other), DatabaseLock::taken);
  const std::string before = files("D1");
  std::vector<int> script = choose("D1");
  for (const int command : {int{'A'}, int{'M'}, key::kPgDn, int{'D'}}) {
    script.push_back(' ');
    script.push_back(command);
  }
  run_until_waiting(script);
  EXPECT_EQ(row(11, 4, 72), kOpenElsewhere);
  EXPECT_EQ(row(12, 4, 26), "Hit any key to continue");
  EXPECT_EQ(bells(), 5) << "told at the open, then at each of the four commands";
  EXPECT_EQ(district(), "Town 3" + std::string(14, ' '));
  EXPECT_EQ(files("D1"), before);
}

// The program holding the lock is between the renames of a switch: the
// second reads the new files, as that switch will leave them, and changes
// nothing.
TEST_F(DatabaseOpenTest, ASwitchInTheOtherProgramIsReadAsItWillEnd) {
  write_file("D1/ro$tmphd", concat({kEmpty, page_1790("New 1", {1})}));
  write_file("D1/ro$tmppr", person_bytes(2, "NEWMAN", "Ned"));
  write_file("D1/ro$ready", "");
  std::error_code error;
  const DatabaseDirectory other = DatabaseDirectory::open((dir() / "D1").string(), error);
  ASSERT_EQ(lock_database(other), DatabaseLock::taken);
  const std::string before = files("D1");
  run_until_waiting(then(choose("D1"), {' '}));
  EXPECT_EQ(district(), "New 1" + std::string(15, ' '));
  EXPECT_EQ(files("D1"), before);
  EXPECT_TRUE(fs::exists(dir() / "D1" / "ro$ready")) << "the switch is the other program's";
}

// The program holds the lock from the open on, and lets go of it with the
// database.
TEST_F(DatabaseOpenTest, TheLockLastsWhileTheDatabaseIsOpen) {
  std::error_code error;
  const DatabaseDirectory other = DatabaseDirectory::open((dir() / "D1").string(), error);
  DatabaseLock while_open = DatabaseLock::not_supported;
  BehindTheBack trying([&] { while_open = lock_database(other); });
  use_file_system(trying);
  run_until_waiting(then(choose("D1"), {key::kEsc}));
  EXPECT_EQ(while_open, DatabaseLock::held_elsewhere);
  EXPECT_EQ(lock_database(other), DatabaseLock::taken);
}

}  // namespace
