#include "app/household_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "household_fixture.h"

namespace {

std::string page_row(const TextPage& page, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    text += static_cast<char>(
        page.cells[static_cast<std::size_t>((row - 1) * page.width + column - 1)].ch);
  }
  return text;
}

class HouseholdPage : public HouseholdFixture {};

TEST_F(HouseholdPage, FirstDrawingCreatesThePageAndSetsTheView) {
  view = Rect{1, 1, 80, 25};
  draw_household(con, view, kSchedule1830, page, PersonRecord{});
  ASSERT_TRUE(page.allocated());
  EXPECT_EQ(page.width, 79);
  EXPECT_EQ(page.height, 38);
  EXPECT_EQ(page.cells[0].attr, con.colours().highlight);
  EXPECT_EQ(view.left, 2);
  EXPECT_EQ(view.top, 8);
  EXPECT_EQ(view.right, 79);
  EXPECT_EQ(view.bottom, 19);
}

// One page serves every household of its year: a drawing leaves nothing of
// the household drawn before it.
TEST_F(HouseholdPage, RedrawingShowsOnlyTheNewHousehold) {
  PersonRecord first{};
  set_text(first.surname, "WASHINGTON");
  first.details[0] = 12;
  draw_household(con, view, kSchedule1790, page, first);
  PersonRecord second{};
  std::copy_n("LEE", 3, second.surname);
  draw_household(con, view, kSchedule1790, page, second);
  EXPECT_EQ(page_row(page, 1, 7, 36), "Lastname: LEE" + std::string(17, ' '));
  EXPECT_EQ(page_row(page, 7, 17, 23), "\xB3  \xB3  \xB3");
}

// A byte above 127 is a negative count to the drawing, widened to 16 bits;
// the form never stores one, but a file may hold it.
TEST_F(HouseholdPage, CountsAreDrawnAsSignedBytes) {
  PersonRecord household{};
  household.details[0] = 7;
  household.details[1] = static_cast<char>(0xFF);
  draw_household(con, view, kSchedule1790, page, household);
  EXPECT_EQ(page_row(page, 7, 17, 29),
            "\xB3 7\xB3"
            "65535   \xB3");
}

}  // namespace
