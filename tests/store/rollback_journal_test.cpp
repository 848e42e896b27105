#include "store/rollback_journal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "small_database.h"
#include "store/header_file.h"
#include "store/journal_layout.h"
#include "store/person_file.h"
#include "support/faulty_file_system.h"
#include "support/reopened_database.h"

namespace {

namespace fs = std::filesystem;

// Page A names persons 1 and 2, page B person 3. The change rewrites
// person 1, appends person 4 and names it on page A, whose district it
// renames: an entry rewritten, one appended and the header that names
// them, as an edit of a page's entries writes them.
class RollbackJournalTest : public testing::Test {
 protected:
  void SetUp() override {
    write_small_database(dir_.path(), {{"A", {1, 2}}, {"B", {3}}}, 3);
    before_ = *reopened_database(dir_.path());
  }

  static std::error_code change(OpenDatabase& db) {
    return change_in_place(db, {{2}, {1, 2}}, [&db] {
      if (const std::error_code error = begin_change(db)) return error;
      if (const std::error_code error = write_person(db.person_file, 1, numbered_person(11, 2))) {
        return error;
      }
      if (const std::error_code error = write_person(db.person_file, 4, numbered_person(4, 2))) {
        return error;
      }
      ++db.person_count;
      HeaderRecord page = read_header(db.header_file, 2);
      std::strcpy(page.district, "A2");
      page.person_slots[2] = 4;
      return write_header(db.header_file, 2, page);
    });
  }

  // Opens the database through `fs` and makes the change; answers its
  // outcome, a failure also when the database could not be opened.
  std::error_code open_and_change(FileSystem& fs) {
    write_small_database(dir_.path(), {{"A", {1, 2}}, {"B", {3}}}, 3);
    OpenDatabase db;
    if (open_database_in(db, dir_.path(), fs) != SizeCheck::accepted) {
      return std::make_error_code(std::errc::io_error);
    }
    return change(db);
  }

  bool has_journal() const { return fs::exists(dir_.file(kJournalFileName)); }

  ScratchDirectory dir_;
  DatabaseBytes before_;
};

TEST_F(RollbackJournalTest, ACommittedChangeLeavesNoJournal) {
  EXPECT_FALSE(open_and_change(real_file_system()));
  EXPECT_FALSE(has_journal());
  EXPECT_EQ(describe_database(dir_.path()),
            (std::vector<std::string>{"(empty)", "A2: 1=P11@2 2=P2@2 4=P4@2", "B: 3=P3@3",
                                      "persons: 4"}));
}

// Whichever step fails, once, as a crash from it on or as a power loss
// there: the next open finds the database as before the change or as after
// it. A change that answers
// a failure has already put everything back, the appended record and the
// half-written ones too.
TEST_F(RollbackJournalTest, EveryFailingStepLeavesTheDatabaseBeforeOrAfter) {
  ASSERT_FALSE(open_and_change(real_file_system()));
  const DatabaseBytes after = database_bytes(dir_.path());
  std::error_code error;
  for_every_failing_step([&](FileSystem& faulty) { error = open_and_change(faulty); },
                         [&](const std::string& fault) {
                           SCOPED_TRACE(fault);
                           const bool crashed = !fault.starts_with("failure");
                           if (error && !crashed) {
                             EXPECT_EQ(database_bytes(dir_.path()), before_);
                           }
                           const std::optional<DatabaseBytes> opened =
                               reopened_database(dir_.path());
                           ASSERT_TRUE(opened);
                           EXPECT_TRUE(*opened == before_ || *opened == after);
                           if (!crashed) {
                             EXPECT_EQ(*opened, error ? before_ : after);
                           }
                           EXPECT_FALSE(has_journal());
                         },
                         FaultyFileSystem::Steps::changes, kFailuresAndPowerLosses);
}

// A journal on the device, the files not yet touched: the crash comes at
// the change's first write.
class JournalLeftBehindTest : public RollbackJournalTest {
 protected:
  void SetUp() override {
    RollbackJournalTest::SetUp();
    FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
    ASSERT_FALSE(open_and_change(logging));
    const int made = step_number(logging.log(), std::string("create ") + kJournalFileName);
    ASSERT_GE(made, 0);
    // The journal written, forced and its directory forced: then the
    // change's own first write.
    FaultyFileSystem crashing(made + 4, FaultyFileSystem::Mode::crash);
    (void)open_and_change(crashing);
    ASSERT_EQ(crashing.failed_step(), "write");
    journal_ = file_bytes(dir_.file(kJournalFileName));
    // What the change would have written first, there all the same, as a
    // device may have put it there before the power went.
    write_file(dir_.file("rol$pers.dta"), changed_persons());
  }

  std::vector<std::uint8_t> changed_persons() const {
    std::vector<std::uint8_t> persons = file_bytes(dir_.file("rol$pers.dta"));
    std::fill_n(persons.begin() + 6, 5, std::uint8_t{'X'});
    return persons;
  }

  std::vector<std::uint8_t> journal_;
};

TEST_F(JournalLeftBehindTest, TheNextOpenRollsItBack) {
  EXPECT_EQ(reopened_database(dir_.path()), before_);
  EXPECT_FALSE(has_journal());
}

// A journal cut short, or whose checksum does not match, was never whole:
// nothing had changed, so nothing is put back, however its bytes read.
TEST_F(JournalLeftBehindTest, AJournalThatIsNotWholeIsIgnored) {
  const std::vector<std::uint8_t> persons = changed_persons();
  std::vector<std::vector<std::uint8_t>> damaged;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{8}, kJournalFixedSize, journal_.size() - 1}) {
    damaged.emplace_back(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(size));
  }
  damaged.push_back(journal_);
  damaged.back()[kJournalFixedSize + 10] ^= 1;
  for (const std::vector<std::uint8_t>& journal : damaged) {
    SCOPED_TRACE(journal.size());
    write_file(dir_.file(kJournalFileName), journal);
    write_file(dir_.file("rol$pers.dta"), persons);
    const std::optional<DatabaseBytes> opened = reopened_database(dir_.path());
    ASSERT_TRUE(opened);
    EXPECT_EQ(file_bytes(dir_.file("rol$pers.dta")), persons);
    EXPECT_FALSE(has_journal());
  }
}

// Until the change is undone the files are not to be used: an open that
// cannot undo it refuses the database and keeps the journal.
TEST_F(JournalLeftBehindTest, AnOpenThatCannotRollBackRefusesTheDatabase) {
  OpenDatabase db;
  WriteRefusingFileSystem refusing(std::errc::read_only_file_system);
  EXPECT_EQ(open_database_in(db, dir_.path(), refusing), SizeCheck::change_not_undone);
  EXPECT_TRUE(has_journal());
  EXPECT_EQ(file_bytes(dir_.file("rol$pers.dta")), changed_persons());
}

}  // namespace
