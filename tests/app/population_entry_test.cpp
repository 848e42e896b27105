#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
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
  static std::vector<int> entry_form() {
    return keys({key::kDown, key::kDown, key::kEnter, key::kPgDn});
  }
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

}  // namespace
