#include "store/merge_databases.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_directory.h"
#include "small_database.h"
#include "store/database_lock.h"
#include "store/database_rewrite.h"
#include "store/working_directory.h"
#include "support/faulty_file_system.h"
#include "support/reopened_database.h"

namespace {

namespace fs = std::filesystem;

class MergeDatabasesTest : public testing::Test {
 protected:
  std::string make(const std::string& name, const std::vector<PageSpec>& pages,
                   std::uint32_t persons) {
    const std::string directory = dir_.file(name);
    fs::create_directory(directory);
    write_small_database(directory, pages, persons);
    return directory;
  }

  // Merges the sources into the new database NEW.
  std::vector<std::string> merge(const std::vector<std::string>& sources) {
    MergeSources opened = open_merge_sources(sources, real_file_system());
    EXPECT_EQ(opened.fault, MergeFault::none);
    const MadeDirectory made = make_database_directory("new", parent_, real_file_system());
    EXPECT_EQ(write_merged_database(real_file_system(), parent_, made, opened.sources),
              NewDatabaseOutcome::written);
    return describe_database(dir_.file("NEW"));
  }

  ScratchDirectory dir_;
  std::error_code error_;
  const DatabaseDirectory parent_ = DatabaseDirectory::open(dir_.path(), error_);
};

TEST_F(MergeDatabasesTest, PagesFollowInSourceOrderWithEntriesRenumbered) {
  const std::string a = make("A", {{"A1", {1}}, {"A2", {2, 3}}, {"A3", {}}}, 4);
  const std::string b = make("B", {{"B1", {2, 1}}, {"B2", {3}}}, 3);
  EXPECT_EQ(merge({a, b}),
            (std::vector<std::string>{"(empty)", "A1: 1=P1@2", "A2: 2=P2@3 3=P3@3",
                                      "A3:", "B1: 4=P2@5 5=P1@5", "B2: 6=P3@6", "persons: 6"}));
}

TEST_F(MergeDatabasesTest, OneDatabaseEnteredOutOfPageOrderIsRenumberedInPageOrder) {
  const std::string a = make("A", {{"two", {5, 6}}, {"three", {1, 2, 3, 4}}}, 7);
  EXPECT_EQ(merge({a}),
            (std::vector<std::string>{"(empty)", "two: 1=P5@2 2=P6@2",
                                      "three: 3=P1@3 4=P2@3 5=P3@3 6=P4@3", "persons: 6"}));
}

// Slots after the first empty one are stale: copied, they would name
// records of the new database that belong to other pages.
TEST_F(MergeDatabasesTest, StaleSlotsAfterTheFirstEmptyOneAreCleared) {
  const std::string a = make("A", {{"A1", {1, 0, 2}}, {"A2", {3, 4}}}, 4);
  EXPECT_EQ(merge({a}),
            (std::vector<std::string>{"(empty)", "A1: 1=P1@2", "A2: 2=P3@3 3=P4@3", "persons: 3"}));
  const std::vector<std::uint8_t> headers = file_bytes(header_file_path(dir_.file("NEW")));
  const HeaderBytes first_page = [&] {
    HeaderBytes bytes;
    std::copy_n(headers.begin() + 495, bytes.size(), bytes.begin());
    return bytes;
  }();
  const HeaderRecord page = decode_header(first_page);
  EXPECT_EQ(std::vector<std::uint32_t>(page.person_slots.begin(), page.person_slots.begin() + 3),
            (std::vector<std::uint32_t>{1, 0, 0}));
}

// A slot past the end of the source's person file has no entry to copy:
// it is left out rather than filled with the source's last record.
TEST_F(MergeDatabasesTest, SlotsPastTheEndOfTheSourceAreLeftOut) {
  const std::string a = make("A", {{"A1", {1, 9, 2}}, {"A2", {7}}, {"A3", {3}}}, 3);
  EXPECT_EQ(merge({a}), (std::vector<std::string>{"(empty)", "A1: 1=P1@2 2=P2@2",
                                                  "A2:", "A3: 3=P3@4", "persons: 3"}));
}

TEST_F(MergeDatabasesTest, NothingMarkedGivesAnEmptyDatabase) {
  EXPECT_EQ(merge({}), (std::vector<std::string>{"(empty)", "persons: 0"}));
}

// A source copied from a file system that stores names in capitals is read
// all the same; an empty one (no pages yet) adds nothing.
TEST_F(MergeDatabasesTest, SourcesAreFoundIgnoringCaseAndMayBeEmpty) {
  const std::string a = make("A", {{"A1", {1}}}, 1);
  fs::rename(header_file_path(a), a + "/ROL$HEAD.DTA");
  fs::rename(person_file_path(a), a + "/ROL$PERS.DTA");
  const std::string empty = dir_.file("E");
  fs::create_directory(empty);
  write_file(header_file_path(empty), {});
  write_file(person_file_path(empty), {});
  EXPECT_EQ(merge({empty, a}), (std::vector<std::string>{"(empty)", "A1: 1=P1@2", "persons: 1"}));
}

TEST_F(MergeDatabasesTest, EverySourceIsCheckedBeforeAnythingIsCopied) {
  struct Case {
    const char* name;
    void (*spoil)(const std::string& directory);
    MergeFault fault;
  };
  const Case cases[] = {
      {"no header file", [](const std::string& d) { fs::remove(header_file_path(d)); },
       MergeFault::header_file_unreadable},
      {"no person file", [](const std::string& d) { fs::remove(person_file_path(d)); },
       MergeFault::person_file_unreadable},
      {"a header file of 496 bytes",
       [](const std::string& d) { fs::resize_file(header_file_path(d), 496); },
       MergeFault::header_size_wrong},
      {"a person file of 171 bytes",
       [](const std::string& d) { fs::resize_file(person_file_path(d), 171); },
       MergeFault::person_size_wrong},
      {"not a database at all",
       [](const std::string& d) {
         fs::remove(header_file_path(d));
         fs::remove(person_file_path(d));
       },
       MergeFault::header_file_unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string good = make("GOOD", {{"G", {1}}}, 1);
    const std::string bad = make("BAD", {{"B", {1}}}, 1);
    const std::string later = make("LATER", {}, 0);
    c.spoil(bad);
    const std::vector<std::string> sources{good, bad, later};
    const MergeSources opened = open_merge_sources(sources, real_file_system());
    EXPECT_EQ(opened.fault, c.fault);
    EXPECT_EQ(opened.faulty_directory, bad);
    fs::remove_all(bad);
  }
}

// Header record numbers are 16 bits: the empty header and every source's
// pages must fit in 65,535 records.
// B is open in another program, between the renames of a deletion's
// switch: the merge takes B as that switch will leave it, and leaves the
// switch to its program.
TEST_F(MergeDatabasesTest, ASourceOpenElsewhereIsReadAsItsSwitchWillEnd) {
  const std::string a = make("A", {{"A1", {1}}}, 1);
  const std::string b = make("B", {{"B1", {1}}, {"B2", {2}}}, 2);
  // Its new pair names a record that its old person file does not hold.
  const std::string deleted = make("DELETED", {{"B2", {3}}}, 3);
  fs::rename(deleted + "/rol$head.dta", b + "/rol$head.dta");
  fs::rename(deleted + "/rol$pers.dta", b + "/" + kNewPersonFileName);
  write_file(b + "/" + kNewFilesReadyName, {});
  const DatabaseDirectory other = DatabaseDirectory::open(b, error_);
  ASSERT_EQ(lock_database(other), DatabaseLock::taken);
  EXPECT_EQ(merge({a, b}),
            (std::vector<std::string>{"(empty)", "A1: 1=P1@2", "B2: 2=P3@3", "persons: 2"}));
  EXPECT_TRUE(fs::exists(b + "/" + kNewFilesReadyName));
  EXPECT_TRUE(fs::exists(b + "/" + kNewPersonFileName));
}

TEST_F(MergeDatabasesTest, MoreHeadersThanRecordNumbersCountAreRefused) {
  const auto sized = [&](const std::string& name, std::uint64_t headers) {
    const std::string directory = make(name, {}, 0);
    fs::resize_file(header_file_path(directory), headers * 495);
    return directory;
  };
  const std::string full = sized("FULL", 65535);  // 65,534 pages
  const std::string one = sized("ONE", 2);        // one page
  const std::string none = sized("NONE", 1);
  EXPECT_EQ(open_merge_sources(std::vector<std::string>{full, none}, real_file_system()).fault,
            MergeFault::none);
  const MergeSources refused =
      open_merge_sources(std::vector<std::string>{full, one}, real_file_system());
  EXPECT_EQ(refused.fault, MergeFault::too_many_headers);
  EXPECT_EQ(refused.faulty_directory, "");
}

// Whatever step of a merge fails, once or as a crash from there on, the
// new database opens afterwards with all the pages or none (or is not
// there at all), it has all of them exactly when the merge said so, and
// the sources are as they were.
TEST_F(MergeDatabasesTest, AFailureAtAnyStepLeavesTheNewDatabaseCompleteOrEmpty) {
  // Files of more than one block of writes each, so that a crash can
  // strike between the blocks of one file.
  std::vector<PageSpec> many;
  for (std::uint32_t p = 0; p < 2500; ++p) many.push_back({"M", {3 * p + 1, 3 * p + 2, 3 * p + 3}});
  const std::vector<std::string> sources{make("A", many, 7500), make("B", {{"B1", {2, 1}}}, 2)};
  const DatabaseBytes a = database_bytes(sources[0]);
  const DatabaseBytes b = database_bytes(sources[1]);
  merge(sources);
  const std::string target = dir_.file("NEW");
  const DatabaseBytes complete = database_bytes(target);
  fs::remove_all(target);

  bool written = false;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        fs::remove_all(target);
        written = false;
        const MadeDirectory made = make_database_directory("new", parent_, faulty);
        if (!made) return;
        const MergeSources opened = open_merge_sources(sources, real_file_system());
        ASSERT_EQ(opened.fault, MergeFault::none);
        written = write_merged_database(faulty, parent_, made, opened.sources) ==
                  NewDatabaseOutcome::written;
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(database_bytes(sources[0]), a);
        EXPECT_EQ(database_bytes(sources[1]), b);
        expect_complete_or_empty(target, written, complete);
      });
}

}  // namespace
