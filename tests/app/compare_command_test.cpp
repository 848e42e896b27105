/*
 * Two databases that differ in two known places are compared through the program's own screens,
 * and the differences are settled by key. The fixture writes a true transcription and two altered
 * copies to disk, and a shared key script walks from the chooser to the first difference. Tests
 * then look at the screen, or compare the files of the new database byte for byte with those of an
 * expected one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../compare/transcription.h"
#include "console/keys.h"
#include "support/program_fixture.h"

namespace {
// Two transcriptions of two 1880 pages: A mistyped an age on the first
// page, B the county of the second.
class CompareCommandTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    truth_ = truth(*find_census_year(1880), 2, 3);
    Transcription a = truth_, b = truth_;
    // The two changes fall on different pages, so there are exactly two differences, in page
    // order: the age, where B is right, then the county, where A is right.
    a[0].entries[1].columns["e_age"] = "99";
    b[1].header[HeaderField::county] = "Adems";
    for (auto [name, t] : {std::pair{"A", &a}, {"B", &b}, {"TRUTH", &truth_}}) {
      make_dir(name);
      write_transcription((dir() / name).string(), *t);
    }
  }

  // <compare>, A, B, the new database NEW, then `more`.
  static std::vector<int> compare_into_new(std::initializer_list<KeyStep> more) {
    // Two Downs pass <merge> to reach <compare>; the lists then offer A first, so one Down reaches
    // B.
    return then(keys({key::kDown, key::kDown, key::kEnter, key::kEnter, key::kDown, key::kEnter,
                      "new", key::kEnter}),
                keys(more));
  }
  bool same_database(const std::string& a, const std::string& b) const {
    return file_bytes(a + "/rol$head.dta") == file_bytes(b + "/rol$head.dta") &&
           file_bytes(a + "/rol$pers.dta") == file_bytes(b + "/rol$pers.dta");
  }

  // Rows are searched one at a time, so a text that wraps onto a second row is not found.
  bool shown(const std::string& text) const {
    for (int r = 1; r <= 25; ++r) {
      if (row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }

  Transcription truth_;
};

TEST_F(CompareCommandTest, TheFirstDifferenceIsShownWithBothValues) {
  run_until_waiting(compare_into_new({}));
  EXPECT_NE(row(2).find("A A         B B          difference 1 of 2, 2 to settle"),
            std::string::npos)
      << row(2);
  EXPECT_NE(row(20).find("1880, IL, Adams, Vernon, page 10: entry A2 B2: e_age"), std::string::npos)
      << row(20);
  EXPECT_NE(row(21).find("A:    99"), std::string::npos) << row(21);
  EXPECT_NE(row(22).find("B:    " + truth_[0].entries[1].columns["e_age"]), std::string::npos)
      << row(22);
  EXPECT_NE(row(23).find("Now:  not settled"), std::string::npos) << row(23);
  // The person in question is marked on the page, the field in question
  // apart on it.
  EXPECT_EQ(attr(3, 9), 112);
  EXPECT_NE(attr(3, 8), 112);
  // Each comparison adds 1 or 0. 116 is 0x74, red on the same light grey that marks the rest of
  // the person's row.
  int field_cells = 0;
  for (int column = 2; column <= 79; ++column) field_cells += attr(column, 9) == 116;
  EXPECT_EQ(field_cells, 5) << "the age's five cells";
}

TEST_F(CompareCommandTest, RulingForTheRightSideEachTimeWritesTheTruth) {
  // The rulings come in page order: 'b' takes B's age, 'a' takes A's county.
  run(compare_into_new({'b', 'a', key::kF7, key::kEsc}));
  ASSERT_TRUE(std::filesystem::exists(dir() / "NEW/rol$head.dta"));
  EXPECT_TRUE(same_database("NEW", "TRUTH"));
  EXPECT_TRUE(same_database("A", "A"));
}

TEST_F(CompareCommandTest, RulingForAEverywhereWritesAsPages) {
  run(compare_into_new({'a', 'a', key::kF7, key::kEsc}));
  EXPECT_TRUE(same_database("NEW", "A"));
}

TEST_F(CompareCommandTest, F7BeforeEverythingIsSettledSaysHowMuchIsLeft) {
  // One of the two differences is ruled on, so F7 must refuse and write no header file.
  run_until_waiting(compare_into_new({'a', key::kF7}));
  EXPECT_TRUE(shown("1 difference is still to settle."));
  EXPECT_FALSE(std::filesystem::exists(dir() / "NEW/rol$head.dta"));
}

TEST_F(CompareCommandTest, ATypedValueIsWritten) {
  // Ctrl-Del empties the field first, so that "41" replaces the old value instead of joining it.
  run(compare_into_new({'e', key::kCtrlDel, "41", key::kEnter, 'a', key::kF7, key::kEsc}));
  truth_[0].entries[1].columns["e_age"] = "41";
  truth_[1].header[HeaderField::county] = "Adams";
  make_dir("EXPECTED");
  write_transcription((dir() / "EXPECTED").string(), truth_);
  EXPECT_TRUE(same_database("NEW", "EXPECTED"));
}

TEST_F(CompareCommandTest, LeavingKeepsTheChoicesForTheNextTime) {
  // The age is settled, then Esc leaves and 'y' confirms it.
  const std::vector<int> leave = compare_into_new({'b', key::kEsc, 'y'});
  run_until_waiting(leave);
  EXPECT_FALSE(std::filesystem::exists(dir() / "NEW")) << "no half-made database is left";
  // The chooser's bar is still on <compare>.
  run_until_waiting(
      then(leave, keys({key::kEnter, key::kEnter, key::kDown, key::kEnter, "new", key::kEnter})));
  // The comparison resumes at the county, the one difference still open.
  EXPECT_NE(row(2).find("difference 2 of 2, 1 to settle"), std::string::npos) << row(2);
}
}  // namespace
