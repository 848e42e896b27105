/*
 * Tests the single-choice list and the marking list by queueing keys first and then making the
 * call, which reads them until Enter or Esc. Enter gives the zero-based index of the item under
 * the bar and Esc gives nullopt. What was drawn is read back either from the console's own screen
 * after the call or from the last screen the terminal was shown. The marking tests reuse the same
 * fixture and add a vector of marks that the list changes in place.
 */
#include "console/pick_list.h"

#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console_fixture.h"

namespace {

using namespace key;

// 1890 is left out, so there are 13 items: 1790 is index 0, 1880 is 9, 1900 is 10 and 1920 is 12.
std::vector<std::string> census_years() {
  std::vector<std::string> years;
  for (int year = 1790; year <= 1920; year += 10) {
    if (year != 1890) years.push_back(std::to_string(year));
  }
  return years;
}

std::vector<std::string> numbered_items(int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back("item " + std::to_string(i));
  return items;
}

class PickList : public ConsoleFixture {
 protected:
  // The items shown in the list rectangle, one string a row, and the row
  // that carries the bar (-1 when none does).
  std::vector<std::string> shown(int left, int top, int right, int bottom) const {
    std::vector<std::string> rows;
    for (int row = top; row <= bottom; ++row) rows.push_back(row_text(screen(), row, left, right));
    return rows;
  }
  // A row counts only if every column from left to right has attribute 112. If several rows do,
  // the lowest one is returned.
  int bar_row(int left, int top, int right, int bottom) const {
    int found = -1;
    for (int row = top; row <= bottom; ++row) {
      bool bar = true;
      for (int col = left; col <= right; ++col) bar = bar && attr(col, row) == 112;
      if (bar) found = row;
    }
    return found;
  }
  void expect_full_window() const {
    const Rect w = screen().window();
    EXPECT_EQ(w.left, 1);
    EXPECT_EQ(w.top, 1);
    EXPECT_EQ(w.right, 80);
    EXPECT_EQ(w.bottom, 25);
  }
};

TEST_F(PickList, StartBeyondWindowPutsStartItemOnLastRow) {
  // The chooser's window: columns 48 to 57, rows 8 to 15.
  script(keys({kEnter}));
  EXPECT_EQ(pick_one(con, {48, 8, 57, 15}, numbered_items(13), 10), 10);
  const Screen& s = term.last_screen();
  for (int row = 8; row <= 15; ++row) {
    // Eight rows with item 10 on the last: row 15 shows item 15 - 5 = 10, and row 8 shows item 3.
    std::string item = "item " + std::to_string(row - 5);
    item.resize(10, ' ');
    EXPECT_EQ(row_text(s, row, 48, 57), item);
  }
  EXPECT_EQ(bar_row(48, 8, 57, 15), 15);
  expect_full_window();
}

TEST_F(PickList, StartInsideWindowShowsFromFirstItem) {
  script(keys({kEsc}));
  EXPECT_EQ(pick_one(con, {48, 8, 57, 15}, numbered_items(13), 2), std::nullopt);
  EXPECT_EQ(row_text(screen(), 8, 48, 57), "item 0    ");
  // Item 2 fits in the eight rows without scrolling, so the bar is on row 8 + 2 = 10. The list
  // stays on the screen after Esc.
  EXPECT_EQ(bar_row(48, 8, 57, 15), 10);
  expect_full_window();
}

TEST_F(PickList, ShortListLeavesRestOfWindowBlank) {
  script(keys({kDown, kDown, kEnter}));
  EXPECT_EQ(pick_one(con, {10, 2, 19, 6}, numbered_items(2), 0), 1);
  // The first Down reaches item 1, the last; the second can't move and rings.
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(shown(10, 2, 19, 6), (std::vector<std::string>{"item 0    ", "item 1    ", "          ",
                                                           "          ", "          "}));
}

TEST_F(PickList, DownAndUpScrollOneRowAtTheEdges) {
  // Two Downs take the bar from row 2 to row 4; the third scrolls the list by one, so the bar
  // stays on row 4 over item 3.
  script(keys({kDown, kDown, kDown, kEnter}));
  EXPECT_EQ(pick_one(con, {10, 2, 19, 4}, numbered_items(5), 0), 3);
  EXPECT_EQ(shown(10, 2, 19, 4),
            (std::vector<std::string>{"item 1    ", "item 2    ", "item 3    "}));
  EXPECT_EQ(bar_row(10, 2, 19, 4), 4);

  // Starting at item 3 shows items 1 to 3 with the bar at the bottom. Two Ups reach the top row,
  // and the third scrolls item 0 in.
  script(keys({kUp, kUp, kUp, kEnter}));
  EXPECT_EQ(pick_one(con, {10, 2, 19, 4}, numbered_items(5), 3), 0);
  EXPECT_EQ(shown(10, 2, 19, 4),
            (std::vector<std::string>{"item 0    ", "item 1    ", "item 2    "}));
  EXPECT_EQ(bar_row(10, 2, 19, 4), 2);
  EXPECT_EQ(bells(), 0);
}

TEST_F(PickList, UnhighlightedRowsReturnToNormalColour) {
  con.set_highlight();
  script(keys({kDown, kEnter}));
  pick_one(con, {10, 2, 19, 4}, numbered_items(5), 0);
  // Cleared in the caller's attribute; the row the bar left is normal.
  EXPECT_EQ(attr(10, 2), 31);
  // Row 4 never carried the bar, so it keeps the caller's 30, while row 2 was redrawn in 31 when
  // the bar left it.
  EXPECT_EQ(attr(10, 4), 30);
  EXPECT_EQ(screen().attribute(), 31);
}

TEST_F(PickList, OneRowYearListShowsOneYearAtATime) {
  // Up on the first year rings once. Twelve Downs then reach index 12 and the thirteenth rings
  // again, hence two bells.
  script(keys({kUp}));
  for (int i = 0; i < 13; ++i) script(keys({kDown}));
  script(keys({kEnter}));
  EXPECT_EQ(pick_one(con, {60, 3, 64, 3}, census_years(), 0), 12);
  EXPECT_EQ(row_text(screen(), 3, 60, 64), "1920 ");
  EXPECT_EQ(bar_row(60, 3, 64, 3), 3);
  EXPECT_EQ(bells(), 2);
}

TEST_F(PickList, OneRowYearListSecondDownShows1810) {
  script(keys({kDown, kDown, kEnter}));
  EXPECT_EQ(pick_one(con, {60, 3, 64, 3}, census_years(), 0), 2);
  EXPECT_EQ(row_text(term.last_screen(), 3, 60, 64), "1810 ");
  // Row 4 lies below the one-row window, so scrolling must leave nothing there.
  EXPECT_EQ(row_text(term.last_screen(), 4, 60, 64), "     ");
}

TEST_F(PickList, BellAtEndDropsKeysTypedAhead) {
  script(keys({kDown}));
  // The Down at the last item rings and discards these two Ups. Had they been kept, the result
  // would be 10 instead of 12. The scripted Enter is not discarded.
  term.type_ahead(keys({kUp, kUp}));
  script(keys({kEnter}));
  EXPECT_EQ(pick_one(con, {60, 3, 64, 3}, census_years(), 12), 12);
  EXPECT_EQ(bells(), 1);
}

TEST_F(PickList, ItemsAreCutToWindowWidthLessOne) {
  script(keys({kEnter}));
  const std::vector<std::string> items{"abcdefghij"};
  pick_one(con, {10, 2, 15, 2}, items, 0);
  // The window is six columns wide, so five characters are drawn and column 15 stays blank; column
  // 16 is already outside.
  EXPECT_EQ(row_text(screen(), 2, 10, 16), "abcde  ");
}

class PickMany : public PickList {
 protected:
  std::optional<int> run(int count) {
    // One zero per item, so marks from an earlier run can't carry over.
    marks_.assign(static_cast<std::size_t>(count), 0);
    return pick_many(con, {48, 8, 59, 15}, numbered_items(count), marks_);
  }
  std::vector<int> marks_;
};

TEST_F(PickMany, SpaceTogglesMarkAndAsterisk) {
  // Item 1 is marked once; item 2 is marked and unmarked again, which must also remove its
  // asterisk. Up puts the bar back on item 1 for Enter.
  script(keys({kDown, " ", kDown, " ", " ", kUp}));
  script(keys({kEnter}));
  EXPECT_EQ(run(4), 1);
  EXPECT_EQ(marks_, (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(row_text(screen(), 9, 48, 59), "*item 1     ");
  EXPECT_EQ(row_text(screen(), 10, 48, 59), " item 2     ");
  EXPECT_EQ(bar_row(48, 8, 59, 15), 9);
}

TEST_F(PickMany, EscKeepsMarks) {
  // The marks go straight into the caller's vector, so those on items 0 and 2 outlive the Esc even
  // though no index is returned.
  script(keys({" ", kDown, kDown, " ", kEsc}));
  EXPECT_EQ(run(4), std::nullopt);
  EXPECT_EQ(marks_, (std::vector<int>{1, 0, 1, 0}));
  expect_full_window();
}

TEST_F(PickMany, StartsOnFirstItemAndCutsTextsToNine) {
  std::vector<std::string> names{"abcdefghijkl", "b"};
  std::vector<int> marks(2, 0);
  script(keys({" ", kEnter}));
  EXPECT_EQ(pick_many(con, {48, 8, 59, 15}, names, marks), 0);
  // Of the twelve columns, the first holds the asterisk, nine hold text and the last two stay
  // blank.
  EXPECT_EQ(row_text(screen(), 8, 48, 59), "*abcdefghi  ");
  EXPECT_EQ(bar_row(48, 8, 59, 15), 8);
}

TEST_F(PickMany, ScrollsLikePickOneAndRingsAtEnds) {
  script(keys({kUp}));
  for (int i = 0; i < 10; ++i) script(keys({kDown}));
  script(keys({" ", kEnter}));
  // Up at item 0 rings, nine Downs reach item 9 and the tenth rings. With item 9 on the last of
  // eight rows, the top row shows item 2.
  EXPECT_EQ(run(10), 9);
  EXPECT_EQ(bells(), 2);
  EXPECT_EQ(row_text(screen(), 15, 48, 59), "*item 9     ");
  EXPECT_EQ(row_text(screen(), 8, 48, 59), " item 2     ");
  EXPECT_EQ(marks_[9], 1);
}

}  // namespace
