#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/database_check.h"
#include "console/keys.h"
#include "store/database_rewrite.h"
#include "store/header_layout.h"
#include "store/journal_layout.h"
#include "store/little_endian.h"
#include "store/rollback_journal.h"
#include "support/faulty_file_system.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

// Every step of a command that writes fails in turn, once, as a crash from
// that step on, or as a power loss there that drops (or tears) every write
// not yet forced: whatever the program does then, the next open finds
// every database as it was before the command or as it is after it, never
// between, and passing the check without an error; the report files hold
// what they held or that and all the command wrote.
class ProgramFaultsTest : public ProgramFixture {
 protected:
  // DATA: pages "Town 1" to "Town 3" at records 2 to 4, with entries; it
  // opens on its last page. Both report files hold an earlier report.
  void SetUp() override {
    ProgramFixture::SetUp();
    make_three_town_database();
    write_file("rorecout.txt", "earlier pages\r\n");
    write_file("rosrcout.txt", "earlier report\r\n");
  }

  // The keys that open DATA, the one database, then `command`.
  static std::vector<int> in_data(const std::vector<int>& command) {
    std::vector<int> script = keys({open_database()});
    script.insert(script.end(), command.begin(), command.end());
    return script;
  }

  // Runs `script`, then leaves with ESC until the program ends, whatever
  // message boxes a failure brought up on the way.
  void run_script(std::vector<int> script) {
    script.insert(script.end(), 8, key::kEsc);
    try {
      run(script);
    } catch (const ScriptExhausted&) {
    }
  }

  // The database `name` as the next open reads it: the interrupted switch
  // settled and a change cut short undone, then each page (record 1 is rewritten at every open)
  // followed by the entries its slots name. A file that the open would refuse reads as such; a
  // missing file as the empty one the open makes.
  std::string database_as_read(const std::string& name) const {
    std::error_code error;
    const DatabaseDirectory directory = DatabaseDirectory::open((dir() / name).string(), error);
    if (!recover_interrupted_rewrite(directory)) return "a switch that cannot be finished";
    if (roll_back_journal(directory, real_file_system())) return "a change that cannot be undone";
    const std::string headers = file_bytes(name + "/rol$head.dta");
    const std::string persons = file_bytes(name + "/rol$pers.dta");
    if (headers.size() % 495 != 0 || persons.size() % 170 != 0) return "sizes not whole";
    std::string read;
    for (std::size_t at = 495; at + 495 <= headers.size(); at += 495) {
      read += headers.substr(at, 495);
      for (std::size_t slot = 0; slot < kPersonSlotCount; ++slot) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(headers.data() + at);
        const std::uint32_t n = get_u32(bytes + kHeaderPersonSlots.offset + 4 * slot);
        if (n == 0) break;
        read += n * 170 <= persons.size() ? persons.substr((n - 1) * 170, 170) : "past the end";
      }
    }
    return read;
  }

  // Every database of the working folder as read, and the report files. A
  // database without pages, what a new one that failed may leave behind,
  // counts as none.
  std::string folder_as_read() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string read;
    for (const std::string& name : names) {
      const std::string database = database_as_read(name);
      if (!database.empty()) read += "database " + name + ": " + database + "\n";
    }
    for (const char* report : {"rorecout.txt", "rosrcout.txt"}) {
      read += std::string(report) + ": " + file_bytes(report) + "\n";
    }
    return read;
  }

  // The errors the check finds in the databases of the folder, one line
  // each: none, whatever failed.
  std::string check_errors() const {
    std::string errors;
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      if (!entry.is_directory()) continue;
      const DatabaseCheck check = check_database(entry.path().string());
      for (const Finding& finding : check.findings) {
        if (finding.severity == Finding::Severity::error) {
          errors += entry.path().filename().string() + ": " + finding_line(finding) + "\n";
        }
      }
    }
    return errors;
  }

  // `last_step`, when given, is a step the command must take through the
  // run's file system, so that its faults are the ones tried.
  void expect_before_or_after(
      const std::vector<int>& script, const std::string& last_step = "",
      const std::vector<FaultyFileSystem::Mode>& modes = kFailuresAndPowerLosses) {
    run_script({});
    const std::string before = folder_as_read();
    FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
    use_file_system(logging);
    run_script(script);
    use_file_system(real_file_system());
    const std::string after = folder_as_read();
    ASSERT_NE(before, after) << "the command changes the folder";
    if (!last_step.empty()) {
      EXPECT_GE(step_number(logging.log(), last_step), 0) << last_step << " is no step of the run";
    }
    for (const auto mode : modes) {
      for (int fail_at = 0;; ++fail_at) {
        FaultyFileSystem faulty(fail_at, mode);
        use_file_system(faulty);
        run_script(script);
        use_file_system(real_file_system());
        if (faulty.steps() <= fail_at) break;
        faulty.lose_power();
        SCOPED_TRACE(fault_name(mode) + faulty.failed_step() + " (step " + std::to_string(fail_at) +
                     ")");
        const std::string read = folder_as_read();
        EXPECT_TRUE(read == before || read == after)
            << read.size() << " bytes read, " << before.size() << " before, " << after.size()
            << " after";
        EXPECT_EQ(check_errors(), "");
      }
    }
  }

  // Runs the script with every read failing in turn, once or as from it on
  // (the other calls going ahead), and hands `expect` the failing file
  // system, the folder as read before the command, after it, and after the
  // failing run; check finds nothing in any of them.
  template <typename Expect>
  void for_every_failing_read(const std::vector<int>& script, const Expect& expect) {
    run_script({});
    const std::string before = folder_as_read();
    run_script(script);
    const std::string after = folder_as_read();
    for (const auto mode : kFailures) {
      for (int fail_at = 0;; ++fail_at) {
        FaultyFileSystem faulty(fail_at, mode, FaultyFileSystem::Steps::reads);
        use_file_system(faulty);
        run_script(script);
        use_file_system(real_file_system());
        if (faulty.steps() <= fail_at) break;
        SCOPED_TRACE(fault_name(mode) + faulty.failed_step() + " (step " + std::to_string(fail_at) +
                     ")");
        expect(faulty, before, after, folder_as_read());
        EXPECT_EQ(check_errors(), "");
      }
    }
  }

  // The folder reads as before or after the command, and as before
  // whenever the read that failed was one of the copy into the new files,
  // which must then never be switched in.
  void expect_unchanged_when_a_copy_read_fails(const std::vector<int>& script) {
    int copy_reads_failed = 0;
    for_every_failing_read(script, [&](const FaultyFileSystem& faulty, const std::string& before,
                                       const std::string& after, const std::string& read) {
      if (in_copy(faulty)) {
        ++copy_reads_failed;
        EXPECT_EQ(read, before);
      } else {
        EXPECT_TRUE(read == before || read == after);
      }
    });
    EXPECT_GT(copy_reads_failed, 0) << "no read of the copy was tried";
  }

  // The folder reads as before or after the command, never with a page
  // written from what could not be read.
  void expect_before_or_after_when_a_read_fails(const std::vector<int>& script) {
    for_every_failing_read(
        script, [](const FaultyFileSystem&, const std::string& before, const std::string& after,
                   const std::string& read) { EXPECT_TRUE(read == before || read == after); });
  }

  // Whether the step that failed lies between the making of the new files
  // and the marker that says they are whole.
  static bool in_copy(const FaultyFileSystem& faulty) {
    const int begun = step_number(faulty.calls(), std::string("create ") + kNewHeaderFileName);
    const int ready = step_number(faulty.calls(), std::string("create ") + kNewFilesReadyName);
    return begun >= 0 && faulty.failed_call() > begun &&
           (ready < 0 || faulty.failed_call() < ready);
  }
};

TEST_F(ProgramFaultsTest, ReadsOfAModify) {
  expect_before_or_after_when_a_read_fails(
      in_data(keys({'M', "Salem", key::kTab, key::kTab, "ma", key::kF7})));
}

TEST_F(ProgramFaultsTest, ReadsOfAnAdd) {
  expect_before_or_after_when_a_read_fails(
      in_data(keys({'A', key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
                    key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7, key::kF7})));
}

TEST_F(ProgramFaultsTest, ReadsOfAHouseholdEdit) {
  expect_before_or_after_when_a_read_fails(in_data(keys({'P', key::kPgDn, "dunn", key::kF7})));
}

TEST_F(ProgramFaultsTest, ReadsOfADelete) {
  expect_unchanged_when_a_copy_read_fails(in_data(keys({'D', 'Y'})));
}

TEST_F(ProgramFaultsTest, ReadsOfAMerge) {
  expect_unchanged_when_a_copy_read_fails(
      keys({key::kDown, key::kEnter, "new", key::kEnter, key::kSpace, key::kEnter}));
}

TEST_F(ProgramFaultsTest, ReadsOfASplit) {
  expect_unchanged_when_a_copy_read_fails(in_data(keys({'S', key::kF7, 'S', "part", key::kEnter})));
}

// The user is told that the page is still there.
TEST_F(ProgramFaultsTest, ADeleteWhoseCopyCannotReadSaysNothingWasDeleted) {
  const std::vector<int> script = in_data(keys({'D', 'Y'}));
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once, FaultyFileSystem::Steps::reads);
  use_file_system(logging);
  run_script(script);
  const int begun = step_number(logging.calls(), std::string("create ") + kNewHeaderFileName);
  ASSERT_GE(begun, 0);
  const auto reads_before = std::count_if(logging.calls().begin(), logging.calls().begin() + begun,
                                          [](const std::string& call) { return call == "read"; });
  FaultyFileSystem failing(static_cast<int>(reads_before), FaultyFileSystem::Mode::once,
                           FaultyFileSystem::Steps::reads);
  use_file_system(failing);
  run_until_waiting(script);
  EXPECT_EQ(failing.failed_step(), "read");
  EXPECT_EQ(row(12, 21, 51), "The data could not be rewritten");
}

// Page "Town 4" of 1850, after DATA's pages, names two entries of its own,
// after DATA's entries. The first entry's surname changed, the rewrite of
// the second fails: neither is saved, and the message says so truly.
TEST_F(ProgramFaultsTest, AFailedRewriteOfOneEntryLeavesThePageAsItWas) {
  const std::string headers = file_bytes("DATA/rol$head.dta");
  const std::string persons = file_bytes("DATA/rol$pers.dta");
  const auto page = static_cast<std::uint16_t>(headers.size() / 495 + 1);
  const auto first = static_cast<std::uint32_t>(persons.size() / 170 + 1);
  const std::string page_1850 = RawHeader{}
                                    .field(header_field::kYear, 4, "1850")
                                    .field(header_field::kDistrict, 20, "Town 4")
                                    .field(header_field::kState, 2, "MA")
                                    .slot(0, first)
                                    .slot(1, first + 1)
                                    .bytes;
  write_file("DATA/rol$head.dta", headers + page_1850);
  write_file("DATA/rol$pers.dta", persons + entry_bytes(page, "SMITH", "S530", "John") +
                                      entry_bytes(page, "BROWN", "B650", "Mary"));
  const std::vector<int> script = in_data(keys({key::kPgDn, "z", key::kF7}));
  run_script({});
  const std::string before = folder_as_read();
  FaultyFileSystem logging(-1, FaultyFileSystem::Mode::once);
  use_file_system(logging);
  run_script(script);
  ASSERT_NE(folder_as_read(), before) << "the change is saved";
  const int journal = step_number(logging.log(), std::string("create ") + kJournalFileName);
  ASSERT_GE(journal, 0);
  // The journal written, forced, its folder forced; the first entry, then
  // the second.
  FaultyFileSystem failing(journal + 5, FaultyFileSystem::Mode::once);
  use_file_system(failing);
  run_until_waiting(script);
  use_file_system(real_file_system());
  EXPECT_EQ(failing.failed_step(), "write");
  EXPECT_EQ(row(11, 9, 59), "The entries could not be saved: Input/output error.");
  EXPECT_EQ(folder_as_read(), before);
}

// An 1850 page, left without entries: its entry form writes nothing but
// the page's header once more.
TEST_F(ProgramFaultsTest, Add) {
  expect_before_or_after(
      in_data(keys({'A', key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
                    key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7, key::kF7})));
}

// Two persons typed into the entry form of an 1850 page without entries:
// the entries are appended, then the page's slots written.
TEST_F(ProgramFaultsTest, Entries) {
  const std::string page_1850 = RawHeader{}
                                    .field(header_field::kYear, 4, "1850")
                                    .field(header_field::kDistrict, 20, "Town 4")
                                    .field(header_field::kState, 2, "MA")
                                    .bytes;
  write_file("DATA/rol$head.dta", file_bytes("DATA/rol$head.dta") + page_1850);
  expect_before_or_after(in_data(keys({key::kPgDn, "smith", key::kTab, "john", key::kCtrlEnter,
                                       "brown", key::kTab, "mary", key::kF7})));
}

// The household of a page, changed in its entry form.
TEST_F(ProgramFaultsTest, HouseholdEdit) {
  expect_before_or_after(in_data(keys({'P', key::kPgDn, "dunn", key::kF7})));
}

TEST_F(ProgramFaultsTest, Modify) {
  expect_before_or_after(in_data(keys({'M', "Salem", key::kTab, key::kTab, "ma", key::kF7})));
}

TEST_F(ProgramFaultsTest, Delete) {
  expect_before_or_after(in_data(keys({'D', 'Y'})));
}

// From the chooser: NEW, of DATA's pages.
TEST_F(ProgramFaultsTest, Merge) {
  expect_before_or_after(
      keys({key::kDown, key::kEnter, "new", key::kEnter, key::kSpace, key::kEnter}),
      "rename ro$tmphd rol$head.dta");
}

// The pages found by a search for everything, into PART.
TEST_F(ProgramFaultsTest, Split) {
  expect_before_or_after(in_data(keys({'S', key::kF7, 'S', "part", key::kEnter})),
                         "rename ro$tmphd rol$head.dta");
}

TEST_F(ProgramFaultsTest, RecordOutput) {
  expect_before_or_after(in_data(keys({'O'})), "rename .rorecout.txt.part rorecout.txt", kFailures);
}

TEST_F(ProgramFaultsTest, SearchReport) {
  expect_before_or_after(in_data(keys({'S', key::kF7, 'T'})),
                         "rename .rosrcout.txt.part rosrcout.txt", kFailures);
}

}  // namespace
