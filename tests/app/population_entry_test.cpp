#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

namespace hf = header_field;

// The database SMITH of one 1850 page without entries, open in the entry
// form.
class PopulationEntryTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("SMITH");
    write_file("SMITH/rol$head.dta",
               concat({std::string(495, '\0'), RawHeader{}
                                                   .field(hf::kYear, 4, "1850")
                                                   .field(hf::kState, 2, "MA")
                                                   .field(hf::kCounty, 20, "Essex")
                                                   .bytes}));
    write_file("SMITH/rol$pers.dta", "");
  }
  static std::vector<int> entry_form() { return keys({open_database(), key::kPgDn}); }
  std::string person_file() const { return file_bytes("SMITH/rol$pers.dta"); }
  std::string person(std::size_t n) const { return person_file().substr((n - 1) * 170, 170); }
};

struct Row {
  const char* surname;  // as typed
  const char* given;
  const char* stored;  // the surname stored
  const char* code;
};

TEST_F(PopulationEntryTest, DittoMarksRepeatTheSurnameAbove) {
  const std::vector<Row> rows = {
      {"smith", "John", "SMITH", "S530"}, {"\"", "Mary", "SMITH", "S530"},
      {"\"\"", "Ann", "SMITH", "S530"},   {"do", "Eli", "SMITH", "S530"},
      {"DO.", "Ida", "SMITH", "S530"},    {"Ditto", "Job", "SMITH", "S530"},
      {" \" ", "Ned", "SMITH", "S530"},   {"d o .", "Ora", "SMITH", "S530"},
      {"doe", "Sam", "DOE", "D000"},      {"dot", "Tom", "DOT", "D300"},
      {"", "Una", "DOT", "D300"},         {"\"", "Val", "DOT", "D300"},
  };
  std::vector<int> script = entry_form();
  for (const Row& r : rows) {
    script = then(script, keys({r.surname, key::kTab, r.given, key::kCtrlEnter}));
  }
  run_until_waiting(then(script, {key::kF7}));
  ASSERT_EQ(person_file().size(), rows.size() * 170);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].surname);
    EXPECT_EQ(person(i + 1), entry_bytes(2, rows[i].stored, rows[i].code, rows[i].given));
    // The browser's grid shows the page's rows from screen row 8.
    std::string shown(rows[i].stored);
    shown.resize(20, ' ');
    EXPECT_EQ(row(8 + static_cast<int>(i), 2, 21), shown);
  }
}

// A mark alone on a row is a row left without names: it is not stored.
TEST_F(PopulationEntryTest, ADittoMarkAloneStoresNoEntry) {
  run_until_waiting(then(entry_form(), keys({"jones", key::kTab, "Ann", key::kCtrlEnter, "do",
                                             key::kCtrlEnter, key::kF7})));
  EXPECT_EQ(person_file(), entry_bytes(2, "JONES", "J520", "Ann"));
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

// SMITH John, 40, born in Ohio; then a second row from column A.
std::vector<int> first_row() {
  return keys({"smith", key::kTab, "john", key::kTab, "40", key::kTab, key::kTab, key::kTab,
               key::kTab, key::kTab, "ohio", key::kCtrlEnter});
}

TEST_F(PopulationEntryTest, F5CopiesTheColumnFromTheEntryAbove) {
  // Column A copied; column C typed over and then copied; column H copied
  // and typed on.
  const std::vector<int> second_row =
      then(then(entry_form(), first_row()),
           keys({key::kF5, key::kTab, "mary", key::kTab, "3", key::kF5}));
  run_until_waiting(second_row);
  EXPECT_EQ(row(9, 2, 21), padded("SMITH", 20));
  EXPECT_EQ(row(9, 39, 43), padded("40", 5));
  EXPECT_EQ(screen().cursor_column(), 41);  // after the copied text
  EXPECT_EQ(bells(), 0);
  run_until_waiting(then(second_row, keys({key::kTab, key::kTab, key::kTab, key::kTab, key::kTab,
                                           key::kF5, "x", key::kF7})));
  const std::string mary = person(2);
  EXPECT_EQ(mary.substr(6, 21), padded("SMITH", 20) + '\0');
  EXPECT_EQ(mary.substr(27, 5), std::string("S530\0", 5));
  EXPECT_EQ(mary.substr(32, 16), padded("Mary", 15) + '\0');
  const std::string john = person(1);
  EXPECT_EQ(mary.substr(48, 3), std::string("40\0", 3));  // the age, right-trimmed
  const std::size_t birthplace = 48 + 6 + 2 + 2 + 14 + 8;
  EXPECT_EQ(john.substr(birthplace, 8), std::string("OHIO   \0", 8));
  EXPECT_EQ(mary.substr(birthplace, 8), std::string("OHIOX  \0", 8));
}

TEST_F(PopulationEntryTest, F5OnTheFirstEntryRingsAndChangesNothing) {
  run_until_waiting(then(entry_form(), keys({"jo", key::kF5})));
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(row(8, 2, 21), padded("jo", 20));
  EXPECT_EQ(row(25, 1, 56), "F7 when finished    F5 copies the entry above    F1 help");
}

// ESC after F5 gives the field back the text it had.
TEST_F(PopulationEntryTest, EscTakesACopyBack) {
  run_until_waiting(then(then(entry_form(), first_row()),
                         keys({"brown", key::kTab, "ann", key::kTab, key::kF5, key::kEsc})));
  EXPECT_EQ(row(9, 39, 43), padded("", 5));
  EXPECT_EQ(screen().cursor_column(), 39);
}

// F5 belongs to the editing: at the message that the entries could not be
// saved it closes the message as any key does, and types nothing into the
// browser after it (where the A of "ann" would start the Add command).
TEST_F(PopulationEntryTest, F5AtAMessageAfterTheFormIsAnyKey) {
  // A person file larger than the header file: the disk is full as soon
  // as it would grow.
  const std::string unnamed = person_bytes(0, "LOST", "Eve");
  write_file("SMITH/rol$pers.dta", concat({unnamed, unnamed, unnamed, unnamed, unnamed, unnamed}));
  const std::vector<int> failed =
      then(entry_form(), keys({"smith", key::kTab, "ann", key::kDown, key::kF7}));
  const FileSizeLimit full_disk(6 * 170);
  run_until_waiting(failed);
  ASSERT_NE(row(11).find("The entries could not be saved"), std::string::npos);
  run_until_waiting(then(failed, {'x'}));
  const Screen closed = screen();
  run_until_waiting(then(failed, {key::kF5}));
  EXPECT_EQ(screen().copy_rect({1, 1, 80, 25}), closed.copy_rect({1, 1, 80, 25}));
}

}  // namespace
