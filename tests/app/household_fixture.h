#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/household_entry.h"
#include "console/console.h"
#include "household_records.h"
#include "page/text_page.h"
#include "schedules/household/household_schedule.h"
#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_file.h"
#include "support/scripted_terminal.h"

// A database of one open person file, a console over a scripted terminal
// and the page, view and header that the shell hands to a household form.
class HouseholdFixture : public ::testing::Test {
 protected:
  static constexpr std::size_t kRecordSize = 170;
  static constexpr std::uint16_t kHeaderNo = 7;

  HouseholdFixture() { db.person_file = open_database_file(person_file_path(dir.path())).file; }

  // Appends records until the person file holds `count`.
  void fill_person_file(std::uint32_t count) {
    while (db.person_count < count) {
      PersonRecord other{};
      other.header_no = 2;
      EXPECT_FALSE(write_person(db.person_file, ++db.person_count, other));
    }
  }

  // Stores `household` as the next record and names it in slot 0.
  void store_household(const PersonRecord& household) {
    EXPECT_FALSE(write_person(db.person_file, ++db.person_count, household));
    header.person_slots[0] = db.person_count;
  }

  // Runs the form on `keys`; a script that runs out before F7 stops the form
  // where it waits, so that a test can look at the screen in mid-entry.
  void enter(const HouseholdSchedule& s, const std::vector<int>& keys) {
    term.add_keys(keys);
    enter_persons(con, db, view, s, page, kHeaderNo, header);
  }
  void enter_until_waiting(const HouseholdSchedule& s, const std::vector<int>& keys) {
    EXPECT_THROW(enter(s, keys), ScriptExhausted);
  }

  // The bytes of person record n as the file holds them.
  std::string record_bytes(std::uint32_t n) const {
    const std::vector<std::uint8_t> all = file_bytes(person_file_path(dir.path()));
    const std::size_t start = (n - 1) * kRecordSize;
    if (all.size() < start + kRecordSize) return {};
    return std::string(all.begin() + static_cast<std::ptrdiff_t>(start),
                       all.begin() + static_cast<std::ptrdiff_t>(start + kRecordSize));
  }
  std::uint32_t records_in_file() const {
    return static_cast<std::uint32_t>(file_bytes(person_file_path(dir.path())).size() /
                                      kRecordSize);
  }

  std::string screen_row(int row, int first, int last) const {
    return row_text(con.screen(), row, first, last);
  }

  ScratchDirectory dir;
  OpenDatabase db;
  ScriptedTerminal term;
  Console con{term};
  Rect view = kPageView;
  TextPage page;
  HeaderRecord header{};
};
