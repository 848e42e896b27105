#include <gtest/gtest.h>

#include "console/keys.h"
#include "store/database_rewrite.h"
#include "store/header_layout.h"
#include "store/little_endian.h"
#include "support/faulty_file_system.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

const std::string kEmpty(495, '\0');

// Every step of a command that writes the database fails in turn, once or
// as a crash from that step on: whatever the program does then, the next
// open finds the database as it was before the command or as it is after
// it, never between.
class ProgramFaultsTest : public ProgramFixture {
 protected:
  // DATA: pages "Town 1" to "Town 3" at records 2 to 4, with entries; it
  // opens on its last page.
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("DATA");
    write_file("DATA/rol$head.dta",
               concat({kEmpty, page_1790("Town 1", {1, 2}), page_1790("Town 2", {3}),
                       page_1790("Town 3", {4, 5})}));
    write_file("DATA/rol$pers.dta",
               concat({person_bytes(2, "ADAMS", "Ann"), person_bytes(2, "ADAMS", "Abel"),
                       person_bytes(3, "BAKER", "Bob"), person_bytes(4, "CLARK", "Cy"),
                       person_bytes(4, "CLARK", "Cora")}));
  }

  // Opens DATA, runs `command`, then leaves with ESC until the program
  // ends, whatever message boxes a failure brought up on the way.
  void run_command(const std::vector<int>& command) {
    std::vector<int> script = keys({key::kDown, key::kDown, key::kEnter});
    script.insert(script.end(), command.begin(), command.end());
    script.insert(script.end(), 8, key::kEsc);
    try {
      run(script);
    } catch (const ScriptExhausted&) {
    }
  }

  // The database as the next open reads it: the interrupted switch settled,
  // then each page (record 1 is rewritten at every open) followed by the
  // entries its slots name. A file that the open would refuse reads as
  // such.
  std::string database_as_read() const {
    std::error_code error;
    const DatabaseDirectory directory = DatabaseDirectory::open((dir() / "DATA").string(), error);
    if (!recover_interrupted_rewrite(directory)) return "a switch that cannot be finished";
    const std::string headers = file_bytes("DATA/rol$head.dta");
    const std::string persons = file_bytes("DATA/rol$pers.dta");
    if (headers.size() % 495 != 0 || persons.size() % 170 != 0) return "sizes not whole";
    std::string read;
    for (std::size_t at = 495; at < headers.size(); at += 495) {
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

  void expect_before_or_after(const std::vector<int>& command) {
    run_command({});
    const std::string before = database_as_read();
    run_command(command);
    const std::string after = database_as_read();
    ASSERT_NE(before, after) << "the command changes the database";
    for (const auto mode : {FaultyFileSystem::Mode::once, FaultyFileSystem::Mode::crash}) {
      for (int fail_at = 0;; ++fail_at) {
        FaultyFileSystem faulty(fail_at, mode);
        use_file_system(faulty);
        run_command(command);
        use_file_system(real_file_system());
        if (faulty.steps() <= fail_at) break;
        SCOPED_TRACE((mode == FaultyFileSystem::Mode::crash ? "crash at " : "failure of ") +
                     faulty.failed_step() + " (step " + std::to_string(fail_at) + ")");
        const std::string read = database_as_read();
        EXPECT_TRUE(read == before || read == after)
            << read.size() << " bytes read, " << before.size() << " before, " << after.size()
            << " after";
      }
    }
  }
};

// An 1850 page, left without entries: its entry form writes nothing but
// the page's header once more.
TEST_F(ProgramFaultsTest, Add) {
  expect_before_or_after(
      keys({'A', key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
            key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7, key::kF7}));
}

TEST_F(ProgramFaultsTest, Modify) {
  expect_before_or_after(keys({'M', "Salem", key::kTab, key::kTab, "ma", key::kF7}));
}

TEST_F(ProgramFaultsTest, Delete) {
  expect_before_or_after(keys({'D', 'Y'}));
}

}  // namespace
