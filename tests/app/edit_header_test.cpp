/*
 * Calls the header form directly, without the rest of the program, and checks what it answers,
 * shows and stores. Each test gets its own directory with an open header file and person file.
 * edit() feeds a key script to the form and hands back its answer, true for a saved header, and
 * stored() reads the record back from the file. Tests that call edit() twice keep the same console
 * and files, so the second form works on what the first one left.
 */
#include "app/edit_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/bars.h"
#include "console/keys.h"
#include "store/database_file.h"
#include "store/header_file.h"
#include "store/open_database.h"
#include "support/file_size_limit.h"
#include "support/scripted_terminal.h"

namespace {

class EditHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("rolvane-form-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    db_.header_file = open_database_file(header_file_path(dir_.string())).file;
    db_.person_file = open_database_file(person_file_path(dir_.string())).file;
    // A fatal failure here keeps the test body from running. The call needs both files open, and
    // it leaves record 1 as the zeroed scratch header that edit() uses unless a test changes
    // header_no_.
    ASSERT_EQ(count_records_and_clear_scratch_header(db_), SizeCheck::accepted);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  bool edit(int year, const HeaderForm& form, const std::vector<int>& script) {
    terminal_.add_keys(script);
    return edit_header(con_, db_, header_no_, year, form);
  }
  HeaderRecord stored(std::uint16_t n = 1) { return read_header(db_.header_file, n); }

  std::filesystem::path dir_;
  OpenDatabase db_;
  std::uint16_t header_no_ = 1;
  ScriptedTerminal terminal_;
  Console con_{terminal_};
};

TEST_F(EditHeaderTest, BlankStateSavesNothing) {
  EXPECT_FALSE(edit(1790, kHouseholdHeaderForm, keys({key::kF7})));
  EXPECT_TRUE(headers_equal(stored(), HeaderRecord{}));
  // The form supplies the year itself, so a zero byte here shows that leaving without a save does
  // not store even that.
  EXPECT_EQ(stored().year[0], '\0');
  // A state of two spaces is blank too: the header is discarded with ESC.
  EXPECT_FALSE(edit(1790, kHouseholdHeaderForm,
                    keys({"Essex", key::kTab, key::kTab, "  ", key::kF7, key::kEsc})));
  EXPECT_EQ(stored().county[0], '\0');
}

TEST_F(EditHeaderTest, FinishingRulesOfTheFields) {
  ASSERT_TRUE(edit(1790, kHouseholdHeaderForm,
                   keys({"  st. MARY'S", key::kTab, "  LOS ANGELES", key::kTab, "ny", key::kTab,
                         "  june 1, 1790", key::kTab, "JOHN DOE", key::kF7})));
  const HeaderRecord h = stored();
  EXPECT_EQ(std::string(h.year), "1790");
  // Leading spaces go, each word gets one capital and the letter after the apostrophe stays small.
  // The 10 characters left are filled up to 20.
  EXPECT_EQ(std::string(h.district), "St. Mary's" + std::string(10, ' '));
  EXPECT_EQ(std::string(h.county), "Los Angeles" + std::string(9, ' '));
  EXPECT_EQ(std::string(h.state), "NY");
  EXPECT_EQ(std::string(h.date), "  June 1, 1790 ");        // capitalised, not justified
  EXPECT_EQ(std::string(h.enumerator), "JOHN DOE       ");  // kept as typed
  // Fields never entered keep their zero bytes.
  EXPECT_EQ(h.family_no[0], '\0');
  EXPECT_EQ(h.notes[0], '\0');
}

// A write that fails is told, with its reason, and the form answers that
// nothing was saved.
TEST_F(EditHeaderTest, AHeaderThatCannotBeWrittenIsReported) {
  HeaderRecord page{};
  std::strcpy(page.district, "Salem");
  // write_header answers with an error, so false means the record was written.
  ASSERT_FALSE(write_header(db_.header_file, 2, page));
  header_no_ = 2;
  const HeaderRecord before = stored(2);
  {
    // Records are 495 bytes long, so record 2 starts beyond the 400-byte limit and none of it can
    // be written. The block lifts the limit before the record is read back.
    const FileSizeLimit limit(400);
    EXPECT_FALSE(edit(1790, kHouseholdHeaderForm,
                      keys({key::kTab, key::kTab, "ny", key::kF7, key::kEnter})));
  }
  EXPECT_EQ(row_text(terminal_.last_screen(), 11, 9, 57),
            "The header could not be saved: the disk is full. ");
  EXPECT_EQ(encode_header(stored(2)), encode_header(before));
}

TEST_F(EditHeaderTest, FieldsFormARing) {
  // Shift-Tab from the first field goes to Notes; Tab from Notes back to
  // the first; Up and Down move like them.
  ASSERT_TRUE(
      edit(1790, kHouseholdHeaderForm,
           keys({key::kShiftTab, "last line", key::kTab, "Salem", key::kDown, key::kDown, "ma",
                 key::kUp, key::kUp, key::kUp, key::kCtrlDel, "notes again", key::kF7})));
  // The two Downs lead from District past County to State. The three Ups go back to District and
  // on round to Notes, where Ctrl-Del removes "last line", so only the later text is stored.
  const HeaderRecord h = stored();
  EXPECT_EQ(std::string(h.district), "Salem" + std::string(15, ' '));
  EXPECT_EQ(std::string(h.state), "MA");
  EXPECT_EQ(std::string(h.notes), "notes again" + std::string(54, ' '));
}

TEST_F(EditHeaderTest, Form1900StartsOnTheStateAndShowsItsFrame) {
  // The caller's status line, covered while the form runs, is given back.
  show_status_line(con_,
                   "   ESC to exit               PgDn for Individuals          Arrows to Scroll ");
  ASSERT_TRUE(edit(1900, kHeaderForm1900To1920, keys({"il", key::kF7})));
  EXPECT_EQ(std::string(stored().state), "IL");
  EXPECT_EQ(std::string(stored().year), "1900");
  const Screen& s = con_.screen();
  EXPECT_EQ(row_text(s, 24, 1, 1), "╚");
  // The screen shows the state as typed; the record holds it finished.
  EXPECT_EQ(row_text(s, 5, 2, 25), "State                il ");
  EXPECT_EQ(row_text(s, 23, 2, 12), "Notes      ");
  EXPECT_EQ(row_text(s, 25),
            "   ESC to exit               PgDn for Individuals          Arrows to Scroll     ");
}

TEST_F(EditHeaderTest, ModifyingWithBlankStateLeavesTheRecord) {
  ASSERT_TRUE(edit(1850, kHeaderForm1850, keys({"Salem", key::kTab, key::kTab, "ma", key::kF7})));
  const auto before = encode_header(stored());
  // Ctrl-Del empties the state, so F7 asks and ESC discards. The district typed over in the same
  // form must not reach the file either.
  EXPECT_FALSE(edit(1850, kHeaderForm1850,
                    keys({"Other", key::kTab, key::kTab, key::kCtrlDel, key::kF7, key::kEsc})));
  EXPECT_EQ(encode_header(stored()), before);
}

TEST_F(EditHeaderTest, SavedHeaderHoldsTheFormsYearWhateverItHeld) {
  HeaderRecord h{};
  std::memcpy(h.year, "1999", 5);
  std::memcpy(h.state, "VT", 3);
  ASSERT_FALSE(write_header(db_.header_file, 1, h));
  // F7 alone is enough because the state is already filled: the form saves, and its own 1880
  // replaces the 1999 in the record.
  ASSERT_TRUE(edit(1880, kHeaderForm1880, keys({key::kF7})));
  EXPECT_EQ(std::string(stored().year), "1880");
  EXPECT_EQ(std::string(stored().state), "VT");
}

}  // namespace
