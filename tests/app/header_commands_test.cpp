/*
 * Runs the program by scripted keys through the commands that deal with a page header: adding and
 * modifying one, and paging down or printing when there is no page. A script grows by appending
 * keys to the one that opens a database, and its run is judged by the screen, the bell count and
 * the bytes of the header file. That file holds 495-byte records, a scratch record first and the
 * pages behind it, so the first page is found at offset 495. ModifyStateTest starts from a page
 * already on disk instead of a new database.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

namespace hf = header_field;

class HeaderCommandsTest : public ProgramFixture {
 protected:
  // Creates SMITH and opens it: the Add command's year list comes up at once.
  static std::vector<int> new_database() {
    // The first ENTER takes the top entry of the database list, which asks for a new name. The
    // name is typed in small letters, but the directory is SMITH.
    return keys({key::kEnter, "smith", key::kEnter, key::kEnter});
  }
  // The 1850 year (six Downs from 1790), a district and a state, F7; then
  // F7 at once on the empty entry form.
  static std::vector<int> add_1850(const char* district) {
    return keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
                 key::kEnter, district, key::kTab, key::kTab, "ma", key::kF7, key::kF7});
  }
  std::string header_file() const { return file_bytes("SMITH/rol$head.dta"); }
};

TEST_F(HeaderCommandsTest, YearListComesUpAtOnceInANewDatabase) {
  run_until_waiting(new_database());
  EXPECT_EQ(row(3, 2, 57), "Use up and down arrow keys to select year then hit ENTER");
  EXPECT_EQ(row(1, 1, 1), "╔");
  EXPECT_EQ(row(3, 60, 63), "1790");
  EXPECT_EQ(attr(60, 3), 112);
  // 1790 is the first year in the list, so Up cannot move and rings instead.
  run_until_waiting(then(new_database(), {key::kUp}));
  EXPECT_EQ(bells(), 1);
}

TEST_F(HeaderCommandsTest, EscInTheYearListAddsNothing) {
  run_until_waiting(then(new_database(), {key::kEsc}));
  EXPECT_EQ(header_file(), std::string(495, '\0'));
  // The corner tells the two screens apart: the year list draws ╔ there, the browser ╒.
  EXPECT_EQ(row(1, 1, 1), "╒");  // the browser is back
  EXPECT_EQ(row(3, 2, 10), "District:");
}

TEST_F(HeaderCommandsTest, AddedHeaderIsAppendedAndScratchZeroed) {
  run_until_waiting(then(new_database(), add_1850("Salem")));
  const std::string file = header_file();
  ASSERT_EQ(file.size(), 2u * 495u);
  EXPECT_EQ(file.substr(0, 495), std::string(495, '\0'));
  const std::string expected = RawHeader{}
                                   .field(hf::kYear, 4, "1850")
                                   .field(hf::kDistrict, 20, "Salem")
                                   .field(hf::kState, 2, "MA")
                                   .bytes;
  // County was passed over with TAB: the editor stores it as spaces.
  std::string want = expected;
  // RawHeader leaves fields that are not set as zero bytes, which matches the fields the script
  // never entered. County was entered, so 20 spaces and the closing NUL take the place of 21 zero
  // bytes.
  want.replace(hf::kCounty, 21, std::string(20, ' ') + '\0');
  EXPECT_EQ(file.substr(495), want);
  // The browser shows the new page.
  EXPECT_EQ(row(3, 12, 31), "Salem" + std::string(15, ' '));
  EXPECT_EQ(row(2, 7, 9), "Add");
}

TEST_F(HeaderCommandsTest, SecondAddOpensOnTheYearPickedBefore) {
  // Both Adds belong to one run. The second list opens on 1850, not on 1790 as it does in a new
  // database.
  run_until_waiting(then(then(new_database(), add_1850("Salem")), {'a'}));
  EXPECT_EQ(row(3, 60, 63), "1850");
}

TEST_F(HeaderCommandsTest, F7AtOnceOnANewHeaderAddsNothingSilently) {
  // ENTER accepts 1790 and F7 follows with nothing typed, so there is no question and no bell,
  // unlike a header that has some text but no state.
  run_until_waiting(then(new_database(), keys({key::kEnter, key::kF7})));
  EXPECT_EQ(header_file(), std::string(495, '\0'));
  EXPECT_EQ(bells(), 0);
  EXPECT_EQ(row(1, 1, 1), "╒");  // the browser is back
}

// A 1790 header typed without its state: district, county and date.
std::vector<int> typed_without_state() {
  return keys({key::kEnter, "Salem", key::kTab, "Essex", key::kTab, key::kTab, "june 1", key::kF7});
}

TEST_F(HeaderCommandsTest, BlankStateAfterTypingAsksBeforeDiscarding) {
  run_until_waiting(then(new_database(), typed_without_state()));
  EXPECT_EQ(row(11, 16, 64), "The header cannot be saved without a State.      ");
  EXPECT_EQ(row(12, 16, 38), "ENTER  back to the form");
  EXPECT_EQ(row(13, 16, 40), "ESC    discard the header");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(header_file(), std::string(495, '\0'));
  // Other keys are refused with the bell; the box stays.
  run_until_waiting(then(then(new_database(), typed_without_state()), {'x', key::kF7}));
  // One bell for the box itself, one for x and one for F7.
  EXPECT_EQ(bells(), 3);
  EXPECT_EQ(row(11, 16, 58), "The header cannot be saved without a State.");
}

TEST_F(HeaderCommandsTest, EnterGoesBackToTheStateWithEverythingTyped) {
  const std::vector<int> back = then(then(new_database(), typed_without_state()), {key::kEnter});
  run_until_waiting(back);
  // Column 23 of row 7 is the start of the State field on this form, between the district on row 5
  // and the date on row 8.
  EXPECT_EQ(screen().cursor_column(), 23);
  EXPECT_EQ(screen().cursor_row(), 7);
  EXPECT_EQ(row(5, 23, 27), "Salem");
  EXPECT_EQ(row(8, 23, 28), "june 1");
  // The box lay across these rows; blank cells show that it was taken off the form again.
  for (int r = 10; r <= 14; ++r) EXPECT_EQ(row(r, 23, 65), std::string(43, ' ')) << r;
  run_until_waiting(then(back, keys({"ma", key::kF7})));
  const std::string want = RawHeader{}
                               .field(hf::kYear, 4, "1790")
                               .field(hf::kDistrict, 20, "Salem")
                               .field(hf::kCounty, 20, "Essex")
                               .field(hf::kState, 2, "MA")
                               .field(hf::kDate, 15, "June 1")
                               .bytes;
  ASSERT_EQ(header_file().size(), 2u * 495u);
  EXPECT_EQ(header_file().substr(495), want);
}

TEST_F(HeaderCommandsTest, EscInTheStateBoxDiscardsTheNewHeader) {
  run_until_waiting(then(then(new_database(), typed_without_state()), {key::kEsc}));
  EXPECT_EQ(header_file(), std::string(495, '\0'));
  EXPECT_EQ(row(1, 1, 1), "╒");
  EXPECT_EQ(row(3, 2, 10), "District:");
}

// Starts from a database with one stored page, 1880 with state OH, so that Modify has a record to
// change or to leave alone.
class ModifyStateTest : public HeaderCommandsTest {
 protected:
  void SetUp() override {
    HeaderCommandsTest::SetUp();
    make_dir("SMITH");
    write_file("SMITH/rol$head.dta", concat({std::string(495, '\0'), page_1880()}));
    write_file("SMITH/rol$pers.dta", "");
  }
  // The same bytes serve as the file's starting page and as the expected result when an edit is
  // discarded, so the two cannot drift apart.
  static std::string page_1880() {
    return RawHeader{}.field(hf::kYear, 4, "1880").field(hf::kState, 2, "OH").bytes;
  }
  // Modify: a district typed, the state cleared, F7.
  static std::vector<int> state_cleared() {
    // Three TABs lead from the form's first field to the district and two more to the State, where
    // Ctrl-Del removes OH.
    return keys({open_database(), 'm', key::kTab, key::kTab, key::kTab, "Salem", key::kTab,
                 key::kTab, key::kCtrlDel, key::kF7});
  }
};

TEST_F(ModifyStateTest, EnterKeepsTheEditForANewState) {
  run_until_waiting(state_cleared());
  EXPECT_EQ(row(11, 16, 58), "The header cannot be saved without a State.");
  run_until_waiting(then(state_cleared(), keys({key::kEnter})));
  EXPECT_EQ(screen().cursor_column(), 23);
  // The State is on row 10 of the 1880 form, not on row 7 as in the 1790 one.
  EXPECT_EQ(screen().cursor_row(), 10);
  run_until_waiting(then(state_cleared(), keys({key::kEnter, "vt", key::kF7})));
  const std::string stored = header_file().substr(495);
  EXPECT_EQ(stored.substr(hf::kDistrict, 21), "Salem" + std::string(15, ' ') + '\0');
  // The length is given because a string made from the bare literal would end at the NUL.
  EXPECT_EQ(stored.substr(hf::kState, 3), std::string("VT\0", 3));
}

TEST_F(ModifyStateTest, EscLeavesTheRecordAsItWas) {
  run_until_waiting(then(state_cleared(), keys({key::kEsc})));
  EXPECT_EQ(header_file().substr(495), page_1880());
  EXPECT_EQ(row(3, 74, 75), "OH");
}

TEST_F(HeaderCommandsTest, PgDnWithoutACensusYearShowsTheMessage) {
  // ESC leaves the year list without adding a page, so PgDn has no year or state to go by.
  run_until_waiting(then(new_database(), {key::kEsc, key::kPgDn}));
  EXPECT_EQ(row(11, 16, 64), "There must be census year and state given in the ");
  EXPECT_EQ(row(12, 16, 47), "header!  Hit any key to continue");
  EXPECT_EQ(bells(), 1);
  run_until_waiting(then(new_database(), {key::kEsc, key::kPgDn, 'x'}));
  EXPECT_EQ(row(11, 16, 30), std::string(15, ' '));
  EXPECT_EQ(row(2, 7, 9), "Add");  // the bar is back on row 2
  EXPECT_EQ(header_file(), std::string(495, '\0'));
}

TEST_F(HeaderCommandsTest, ModifyShowsTheYearAndKeepsIt) {
  make_dir("SMITH");
  write_file("SMITH/rol$head.dta",
             concat({std::string(495, '\0'),
                     RawHeader{}.field(hf::kYear, 4, "1880").field(hf::kState, 2, "OH").bytes}));
  write_file("SMITH/rol$pers.dta", "");
  run_until_waiting(keys({open_database(), 'm'}));
  EXPECT_EQ(row(3, 2, 25), "   Header for year: 1880");
  // The stored OH already meets the rule that a state is needed, so F7 alone ends the form, and
  // the year must survive that.
  run_until_waiting(keys({open_database(), 'm', key::kF7}));
  EXPECT_EQ(file_bytes("SMITH/rol$head.dta").substr(495 + hf::kYear, 5), std::string("1880\0", 5));
  EXPECT_EQ(row(3, 74, 75), "OH");
}

TEST_F(HeaderCommandsTest, OutputWithoutAPageSendsNothingAndSaysSo) {
  run_until_waiting(then(new_database(), {key::kEsc}));
  // This is a copy because the next run draws a new screen; the loop at the end compares all 25
  // rows with it.
  const Screen before = screen();
  run_until_waiting(then(new_database(), {key::kEsc, 'o'}));
  EXPECT_EQ(row(11, 21, 50), "     There is no page to print");
  EXPECT_EQ(row(13, 21, 49), "      Hit any key to continue");
  EXPECT_FALSE(std::filesystem::exists(dir() / "rorecout.txt"));
  run_until_waiting(then(new_database(), {key::kEsc, 'o', 'x'}));
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), row_text(before, r)) << r;
}

// On a full disk the page is not added, and the user is told why; the
// header file keeps its whole records and the program goes on.
TEST_F(HeaderCommandsTest, APageThatCannotBeAppendedIsNotAdded) {
  make_dir("SMITH");
  const std::string headers = concat({std::string(495, '\0'), page_1790("Town", {})});
  write_file("SMITH/rol$head.dta", headers);
  write_file("SMITH/rol$pers.dta", "");
  const std::vector<int> add =
      keys({open_database(), 'a', key::kEnter, "Salem", key::kTab, key::kTab, "ma", key::kF7});
  {
    // The limit equals the file's present size, 2 * 495 = 990 bytes: records inside it can be
    // rewritten, but a third cannot be appended.
    const FileSizeLimit full_disk(headers.size());
    run_until_waiting(add);
  }
  EXPECT_EQ(row(11, 9, 71),
            "The page could not be saved: the disk is full." + std::string(17, ' '));
  EXPECT_EQ(row(12, 9, 31), "Hit any key to continue");
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(header_file().size(), headers.size());
  {
    const FileSizeLimit full_disk(headers.size());
    run_until_waiting(then(add, {'x', key::kF7, 'n'}));
  }
  // 'n' finds no page after Town, so the failed Add left none behind it, and the whole file,
  // scratch record included, has its starting bytes.
  EXPECT_EQ(row(3, 12, 31), "Town" + std::string(16, ' '));
  EXPECT_EQ(header_file(), headers);
}

}  // namespace
