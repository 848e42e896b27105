#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

namespace hf = header_field;

// The database SMITH: a 1790 page with its household, then an 1850 page
// with one entry, on which the browser opens.
class HelpBoxTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("SMITH");
    write_file("SMITH/rol$head.dta", concat({std::string(495, '\0'), page_1790("Salem", {1}),
                                             RawHeader{}
                                                 .field(hf::kYear, 4, "1850")
                                                 .field(hf::kState, 2, "MA")
                                                 .field(hf::kCounty, 20, "Essex")
                                                 .slot(0, 2)
                                                 .bytes}));
    write_file("SMITH/rol$pers.dta",
               concat({person_bytes(2, "ADAMS", "Abel"), entry_bytes(3, "BAKER", "B260", "Bo")}));
  }

  bool shows(std::string_view text) const {
    for (int r = 1; r <= 25; ++r) {
      if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

std::vector<int> browser() {
  return keys({open_database()});
}
std::vector<int> in_browser(std::initializer_list<KeyStep> steps) {
  return then(browser(), keys(steps));
}

struct HelpCase {
  const char* screen;
  std::vector<int> script;  // leads to the screen, waiting for a key
  const char* line;         // a line of its help
};

const std::vector<HelpCase>& help_cases() {
  static const std::vector<HelpCase> cases = {
      {"Chooser", {}, "open the database under the bar"},
      {"NewDatabaseName", keys({key::kEnter}), "make the new database of the name typed"},
      {"MergeName", keys({key::kDown, key::kEnter}), "make the new database of the name typed"},
      {"MergeList", keys({key::kDown, key::kEnter, "both", key::kEnter}),
       "mark or unmark the database under the bar"},
      {"Browser", browser(), "delete this page and its entries"},
      {"YearList", in_browser({'a'}), "fill in the header of a page of that year"},
      {"HeaderFormAdd", in_browser({'a', key::kEnter, "Sal"}), "the header is saved when it has"},
      {"HeaderFormModify", in_browser({'m'}), "the header is saved when it has"},
      {"NoStateBox", in_browser({'a', key::kEnter, "Salem", key::kF7}),
       "back to the form, the cursor in the State field"},
      {"PopulationEntry", in_browser({key::kPgDn, key::kDown, "smi"}),
       "copy this column from the entry above"},
      {"HouseholdEntry", in_browser({'p', key::kPgDn, key::kTab}), "save the household"},
      {"SearchCriteria", in_browser({'s', "mass"}), "surnames that sound alike"},
      {"NoMatches", in_browser({'s', key::kTab, key::kTab, key::kTab, "zzz", key::kF7}),
       "back to the page shown before the search"},
      {"ResultScreen", in_browser({'s', key::kF7}), "next page found"},
      {"SplitName", in_browser({'s', key::kF7, 's'}),
       "split the pages found off into a database of this name"},
      {"DeletePrompt", in_browser({'d'}), "delete this page and its entries for good"},
      {"WrongSize", open_database(1), "back to the list of databases"},
  };
  return cases;
}

// The whole presented screen: every cell and the cursor.
void expect_same_screen(const Screen& a, const Screen& b) {
  EXPECT_EQ(a.copy_rect({1, 1, 80, 25}), b.copy_rect({1, 1, 80, 25}));
  EXPECT_EQ(a.cursor_column(), b.cursor_column());
  EXPECT_EQ(a.cursor_row(), b.cursor_row());
}

TEST_F(HelpBoxTest, F1ShowsTheScreensKeysAndAnyKeyPutsTheScreenBack) {
  for (const HelpCase& c : help_cases()) {
    SCOPED_TRACE(c.screen);
    run_until_waiting(c.script);
    const Screen before = screen();
    const int bells_before = bells();
    ASSERT_FALSE(shows(c.line));
    run_until_waiting(then(c.script, {key::kF1}));
    EXPECT_TRUE(shows(c.line));
    EXPECT_TRUE(shows("Any key returns to the screen"));
    for (const int closing : {int{'x'}, key::kF1, key::kEsc}) {
      run_until_waiting(then(c.script, {key::kF1, closing}));
      expect_same_screen(screen(), before);
      EXPECT_EQ(bells(), bells_before);
    }
  }
}

// The key that closes the box is not acted on, and the screen goes on
// with the keys after it as if F1 had not been pressed.
TEST_F(HelpBoxTest, TheScreenGoesOnAfterTheBox) {
  run_until_waiting(in_browser({key::kPgDn, key::kDown, "smi", key::kF1, 'x', "th", key::kTab,
                                key::kF1, key::kF7, "ann", key::kF7}));
  EXPECT_EQ(file_bytes("SMITH/rol$pers.dta").substr(170),
            entry_bytes(3, "BAKER", "B260", "Bo") + entry_bytes(3, "SMITH", "S530", "Ann"));
  // ESC that closes the box does not close the database.
  run_until_waiting(in_browser({key::kF1, key::kEsc}));
  EXPECT_TRUE(shows("PgDn for Individuals"));
}

// A message that any key closes keeps F1 for that: the help of the screen
// or prompt under it does not come up.
TEST_F(HelpBoxTest, F1ClosesAMessageThatAnyKeyCloses) {
  const std::vector<int> messages[] = {
      in_browser({'o'}),                          // the page was added to the report
      keys({key::kEnter, "smith", key::kEnter}),  // a database of that name exists
  };
  for (const std::vector<int>& message : messages) {
    run_until_waiting(message);
    ASSERT_TRUE(shows("Hit any key"));
    run_until_waiting(then(message, {'x'}));
    const Screen closed = screen();
    run_until_waiting(then(message, {key::kF1}));
    expect_same_screen(screen(), closed);
  }
}

}  // namespace
