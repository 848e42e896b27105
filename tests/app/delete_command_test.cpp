/*
 * Drives the program by scripted keys through its Delete command, then checks the screen and the
 * bytes of the header and person files. The fixture builds a three-town database, and its helpers
 * compose key scripts or read back screen columns and files. A run goes on until the program waits
 * for another key; a further run in the same test repeats the script from the opening of the
 * database and expects to meet the same three towns again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "store/working_directory.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

// The district takes 20 columns on screen. Text longer than that would wrap the unsigned
// subtraction to a huge count, so callers pass short names.
std::string padded(const std::string& text) {
  return text + std::string(20 - text.size(), ' ');
}

// One header record is 495 bytes. This zeroed one is the scratch record that stands before the
// pages, which is why Town 1 is at record 2.
const std::string kEmpty(495, '\0');

class DeleteCommandTest : public ProgramFixture {
 protected:
  // DATA: pages "Town 1" to "Town 3" at records 2 to 4, with entries.
  void SetUp() override {
    ProgramFixture::SetUp();
    make_three_town_database();
  }

  // Opens DATA, which opens on its last page (record 4), and goes back to
  // record 3.
  static std::vector<int> open_on_town_2() { return keys({open_database(), 'P'}); }
  std::string district() const { return row(3, 12, 31); }
  std::string headers() const { return file_bytes("DATA/rol$head.dta"); }
  std::string persons() const { return file_bytes("DATA/rol$pers.dta"); }
};

TEST_F(DeleteCommandTest, AsksInAHotBoxWithABell) {
  run_until_waiting(open_on_town_2());
  const int bells_before = bells();
  run_until_waiting(then(open_on_town_2(), {'D'}));
  std::string top = "╔";
  // The line characters do not fit in one char, so the edge is built by appending strings: 39 of
  // them and two corners cover columns 20 to 60.
  for (int i = 0; i < 39; ++i) top += "═";
  EXPECT_EQ(row(11, 20, 60), top + "╗");
  EXPECT_EQ(row(12, 21, 59), "   Are you absolutely sure you want    ");
  EXPECT_EQ(row(13, 21, 59), "   to delete this record? (Y/N)        ");
  EXPECT_EQ(attr(20, 11), 116);
  EXPECT_EQ(attr(40, 13), 116);
  EXPECT_EQ(bells(), bells_before + 1);
}

TEST_F(DeleteCommandTest, AnythingButYLeavesBothFilesAsTheyWere) {
  const std::string headers_before = file_bytes("DATA/rol$head.dta");
  const std::string persons_before = file_bytes("DATA/rol$pers.dta");
  run_until_waiting(open_on_town_2());
  const std::string row_12 = row(12);
  for (const int key : {int{'N'}, int{'n'}, key::kEsc, key::kEnter, int{'x'}, key::kDel}) {
    SCOPED_TRACE(key);
    run_until_waiting(then(open_on_town_2(), {'D', key}));
    EXPECT_EQ(headers(), headers_before);
    EXPECT_EQ(persons(), persons_before);
    EXPECT_EQ(district(), padded("Town 2"));
    EXPECT_EQ(row(12), row_12) << "the box is gone";
  }
}

TEST_F(DeleteCommandTest, YRewritesBothFilesAndShowsThePageThatFollowed) {
  for (const int yes : {'Y', 'y'}) {
    SCOPED_TRACE(static_cast<char>(yes));
    run_until_waiting(then(open_on_town_2(), {'D', yes}));
    // Closing the gap moves Town 3 from record 4 to record 3, so its person CLARK carries 3. CLARK
    // is now second in the person file, so the page's slot holds 2.
    EXPECT_EQ(headers(), concat({kEmpty, page_1790("Town 1", {1}), page_1790("Town 3", {2})}));
    EXPECT_EQ(persons(), concat({person_bytes(2, "ADAMS", "Ann"), person_bytes(3, "CLARK", "Cy")}));
    EXPECT_EQ(district(), padded("Town 3"));
    EXPECT_EQ(row(12, 20, 60).find("Please wait"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir() / "DATA" / "rol$head.dta"));
  }
}

TEST_F(DeleteCommandTest, PagingWorksOnTheNewFiles) {
  // Record 3 is now the last page: N stays there, P reaches Town 1.
  run_until_waiting(then(open_on_town_2(), {'D', 'Y', 'N'}));
  EXPECT_EQ(district(), padded("Town 3"));
  run_until_waiting(then(open_on_town_2(), {'D', 'Y', 'P'}));
  EXPECT_EQ(district(), padded("Town 1"));
}

TEST_F(DeleteCommandTest, DeletingTheLastPageShowsTheNewLastPage) {
  // Without 'P' the deletion hits record 4. No page follows it, so the one before it is shown.
  run_until_waiting(keys({open_database(), 'D', 'Y'}));
  EXPECT_EQ(district(), padded("Town 2"));
  EXPECT_EQ(headers(), concat({kEmpty, page_1790("Town 1", {1}), page_1790("Town 2", {2})}));
}

TEST_F(DeleteCommandTest, DeletingEveryPageLeavesTheScratchHeader) {
  // After each deletion the new last page is on screen, so the next D has a page to work on until
  // none is left.
  run_until_waiting(keys({open_database(), 'D', 'Y', 'D', 'Y', 'D', 'Y'}));
  EXPECT_EQ(headers(), kEmpty);
  EXPECT_EQ(persons(), "");
  EXPECT_EQ(district(), std::string(20, ' '));
}

TEST_F(DeleteCommandTest, ADatabaseWithoutPagesAsksNothing) {
  make_dir("EMPTY");
  write_file("EMPTY/rol$head.dta", kEmpty);
  write_file("EMPTY/rol$pers.dta", "");
  // The list: <newdata>, <merge>, <compare>, then DATA and EMPTY in the
  // file system's order; an empty database starts the Add command, whose
  // list ESC leaves.
  const bool empty_first = list_subdirectories(dir().string())->front() == "EMPTY";
  const auto open_empty = [&](std::initializer_list<int> more) {
    std::vector<int> script = open_database(empty_first ? 0 : 1);
    script.push_back(key::kEsc);
    run_until_waiting(then(script, more));
  };
  open_empty({});
  const std::string screen_row_12 = row(12);
  open_empty({'D'});
  // Row 12 carries the question while the box is up, so an unchanged row means nothing was asked.
  EXPECT_EQ(row(12), screen_row_12);
  EXPECT_EQ(file_bytes("EMPTY/rol$head.dta"), kEmpty);
}

// A deletion that a crash cut short between replacing the header file and
// the person file is finished when the database is next opened.
TEST_F(DeleteCommandTest, OpeningFinishesAnInterruptedSwitch) {
  const std::string new_persons = concat({person_bytes(2, "ADAMS", "Ann")});
  // The header file is already the new one, while rol$pers.dta still holds the persons from SetUp;
  // their replacement waits in ro$tmppr, with ro$ready beside it.
  write_file("DATA/rol$head.dta", concat({kEmpty, page_1790("Town 1", {1})}));
  write_file("DATA/ro$tmppr", new_persons);
  write_file("DATA/ro$ready", "");
  run_until_waiting(keys({open_database()}));
  EXPECT_EQ(district(), padded("Town 1"));
  EXPECT_EQ(persons(), new_persons);
  EXPECT_FALSE(std::filesystem::exists(dir() / "DATA" / "ro$ready"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "DATA" / "ro$tmppr"));
}

}  // namespace
