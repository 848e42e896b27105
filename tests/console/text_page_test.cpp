/*
 * Tests pages of text cells that are kept off the screen and shown through a smaller view
 * rectangle. Pages are filled with marker cells, shown, scrolled and taken back from the screen,
 * and the markers then tell which part of the page is where. A page keeps its own cursor for
 * writing and its own view position. Scrolling and grabbing work from the position that show_page
 * stored, so the tests show a page before doing either.
 */
#include "page/text_page.h"

#include <sstream>
#include <string>
#include <type_traits>

#include "console/keys.h"
#include "console/page_view.h"
#include "console_fixture.h"

namespace {

using namespace key;

// A page whose cell (c, r) holds a letter for c and an attribute for r, so
// that any shown cell tells where it came from.
class TextPages : public ConsoleFixture {
 protected:
  // Replaces the whole page, so its cursor and view position start again at 1, 1.
  void make_page(int width, int height) {
    page = TextPage(width, height, 30);
    for (int r = 1; r <= height; ++r) {
      for (int c = 1; c <= width; ++c) cell(c, r) = marker(c, r);
    }
  }
  // Letters repeat every 26 columns (1 and 27 are both B), but a shift by one column or one row
  // still changes every cell.
  static Cell marker(int c, int r) {
    return Cell{static_cast<std::uint8_t>('A' + c % 26), static_cast<std::uint8_t>(r)};
  }
  Cell& cell(int c, int r) {
    // Cells lie row by row and coordinates count from 1: on a page 79 wide, (7, 2) is index 79 + 6
    // = 85.
    return page.cells[static_cast<std::size_t>((r - 1) * page.width + c - 1)];
  }
  // True when the view rectangle shows the page from (c, r).
  bool shows(int c, int r) const {
    for (int y = view.top; y <= view.bottom; ++y) {
      for (int x = view.left; x <= view.right; ++x) {
        // The view's top left cell must be page cell (c, r) and the others follow from it. With c
        // = 2 and r = 10, screen cell (79, 19) must be page cell (79, 21).
        if (!(screen().cell(x, y) == marker(c + x - view.left, r + y - view.top))) return false;
      }
    }
    return true;
  }

  Rect view = kPageView;
  TextPage page;
};

TEST_F(TextPages, CreateFillsSpacesInAttributeAndSetsFields) {
  page = TextPage(79, 12, 30);
  ASSERT_TRUE(page.allocated());
  EXPECT_EQ(page.width, 79);
  EXPECT_EQ(page.height, 12);
  EXPECT_EQ(page.cursor_column, 1);
  EXPECT_EQ(page.cursor_row, 1);
  EXPECT_EQ(page.view_column, 1);
  EXPECT_EQ(page.view_row, 1);
  EXPECT_EQ(page.cells.size(), 79u * 12u);
  for (const Cell& c : page.cells) EXPECT_EQ(c, (Cell{' ', 30}));
  page = TextPage{};
  // A default-made page has no cells, and assigning one drops those the page had.
  EXPECT_FALSE(page.allocated());
}

TEST_F(TextPages, TextOfFreshPageIsRowsOfSpacesWithCrLf) {
  page = TextPage(79, 12, 30);
  // Text already in the string must survive, since the page is appended to it.
  std::string out = "before";
  append_page_text(page, out);
  std::string expected = "before";
  for (int row = 0; row < 12; ++row) expected += std::string(79, ' ') + "\r\n";
  EXPECT_EQ(out, expected);
}

TEST_F(TextPages, TextKeepsCharactersWithoutTrimming) {
  page = TextPage(4, 2, 30);
  set_page_cursor(page, 2, 2);
  // 186 is the single byte \xBA. It goes into the page unconverted, and the blanks on both sides
  // are kept in the text.
  page_printf(page, "%c%s", 186, "x");
  std::string out;
  append_page_text(page, out);
  EXPECT_EQ(out, "    \r\n \xBAx \r\n");
}

TEST_F(TextPages, WriteIsCutAtTheRowEnd) {
  page = TextPage(4, 2, 30);
  set_page_cursor(page, 3, 1);
  page_write(page, "abc");
  // Column 5 is just past a row of four, and on the last row that is index 8 of 8 cells, so
  // nothing may be written.
  set_page_cursor(page, 5, 2);
  page_write(page, "z");
  std::string out;
  append_page_text(page, out);
  EXPECT_EQ(out, "  ab\r\n    \r\n");
}

TEST_F(TextPages, PrintfChangesCharactersOnlyAndKeepsCursor) {
  make_page(79, 12);
  set_page_cursor(page, 7, 1);
  page_printf(page, "%s", "Abcdefghijklmnopqrst");
  for (int c = 1; c <= 79; ++c) {
    // Twenty characters from column 7 end at column 26. The attribute stays 1 throughout, as the
    // marker for row 1 set it.
    const bool written = c >= 7 && c <= 26;
    const char expected = written ? "Abcdefghijklmnopqrst"[c - 7] : marker(c, 1).ch;
    EXPECT_EQ(cell(c, 1).ch, expected) << c;
    EXPECT_EQ(cell(c, 1).attr, 1) << c;
  }
  EXPECT_EQ(cell(7, 2), marker(7, 2));
  EXPECT_EQ(page.cursor_column, 7);
  EXPECT_EQ(page.cursor_row, 1);
}

TEST_F(TextPages, PrintfIsCutAtTheRowsEnd) {
  page = TextPage(79, 12, 30);
  set_page_cursor(page, 76, 1);
  // The formatted text is "12abcdef". Columns 76 to 79 take "12ab", and the rest is dropped, not
  // carried to row 2.
  page_printf(page, "%2u%s", 12u, "abcdef");
  EXPECT_EQ(cell(75, 1).ch, ' ');
  EXPECT_EQ(cell(76, 1).ch, '1');
  EXPECT_EQ(cell(79, 1).ch, 'b');
  EXPECT_EQ(cell(1, 2).ch, ' ');
}

TEST_F(TextPages, ClearKeepsAttributes) {
  make_page(5, 2);
  clear_page(page);
  EXPECT_EQ(cell(3, 2), (Cell{' ', 2}));
}

TEST_F(TextPages, ShowMapsPageCellsOntoViewAndSetsView) {
  make_page(79, 12);
  show_page(con, view, page, 2, 1);
  EXPECT_TRUE(shows(2, 1));
  // The view covers columns 2 to 79 and rows 8 to 19, so its corners show page cells (2, 1) and
  // (79, 12). The columns beside it must stay untouched.
  EXPECT_EQ(screen().cell(2, 8), marker(2, 1));
  EXPECT_EQ(screen().cell(79, 19), marker(79, 12));
  EXPECT_EQ(screen().cell(1, 8), (Cell{' ', 7}));
  EXPECT_EQ(screen().cell(80, 19), (Cell{' ', 7}));
  EXPECT_EQ(page.view_column, 2);
  EXPECT_EQ(page.view_row, 1);
}

TEST_F(TextPages, SetViewRowShowsFromThatRow) {
  make_page(79, 21);
  show_page(con, view, page, 2, 1);
  // 10 is the last row a page of 21 rows can be shown from in a view of 12: 21 - 12 + 1.
  set_page_view_row(con, view, page, 10);
  EXPECT_TRUE(shows(2, 10));
  EXPECT_EQ(page.view_row, 10);
}

TEST_F(TextPages, GrabTakesScreenBackIntoPageAtViewPosition) {
  make_page(100, 30);
  show_page(con, view, page, 5, 3);
  con.screen().set_attribute(112);
  con.write_at(2, 8, "xy");
  con.write_at(79, 19, "z");
  grab_page_from_screen(con, view, page);
  EXPECT_EQ(cell(5, 3), (Cell{'x', 112}));
  EXPECT_EQ(cell(6, 3), (Cell{'y', 112}));
  // Screen (79, 19) is 77 columns and 11 rows from the view's corner, which gives page cell (82,
  // 14) from (5, 3). The cells just outside the view keep their markers.
  EXPECT_EQ(cell(82, 14), (Cell{'z', 112}));
  EXPECT_EQ(cell(83, 14), marker(83, 14));
  EXPECT_EQ(cell(4, 3), marker(4, 3));

  // With the screen wiped, the text can come back only from the page's own cells.
  con.screen().clear_window();
  show_page(con, view, page, 5, 3);
  EXPECT_EQ(row_text(screen(), 8, 2, 3), "xy");
}

// A page owns its cells: no copy can come to share them behind its back.
static_assert(!std::is_copy_constructible_v<TextPage> && !std::is_copy_assignable_v<TextPage>);
static_assert(std::is_nothrow_move_constructible_v<TextPage>);

struct ScrollCase {
  const char* name;
  int width, height;
  int from_column, from_row;
  void (*scroll)(Console&, const Rect&, TextPage&, int);
  bool moves;
  int to_column, to_row;

  // Makes GoogleTest print the case's name instead of a dump of its bytes.
  friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
};

class PageScrolls : public TextPages, public ::testing::WithParamInterface<ScrollCase> {};

// The last start position is page size minus view size plus one: column 79 - 78 + 1 = 2, and row
// 12 - 12 + 1 = 1 or 21 - 12 + 1 = 10. A step beyond it, or before 1, rings once and leaves both
// the position and the screen alone.
TEST_P(PageScrolls, MoveInsidePageOrRingAtLimit) {
  const ScrollCase& c = GetParam();
  make_page(c.width, c.height);
  show_page(con, view, page, c.from_column, c.from_row);
  c.scroll(con, view, page, 1);
  EXPECT_EQ(page.view_column, c.to_column);
  EXPECT_EQ(page.view_row, c.to_row);
  EXPECT_TRUE(shows(c.to_column, c.to_row));
  EXPECT_EQ(bells(), c.moves ? 0 : 1);
}

// The household page of 79 x 12 seen through the 78 x 12 view; 1820's page
// of 79 x 21.
const ScrollCase kScrollCases[] = {
    {"RightOnceFromColumnOne", 79, 12, 1, 1, scroll_page_right, true, 2, 1},
    {"RightAtLimit", 79, 12, 2, 1, scroll_page_right, false, 2, 1},
    {"LeftAtColumnOne", 79, 12, 1, 1, scroll_page_left, false, 1, 1},
    {"LeftFromTwo", 79, 12, 2, 1, scroll_page_left, true, 1, 1},
    {"DownOnPageAsTallAsView", 79, 12, 1, 1, scroll_page_down, false, 1, 1},
    {"UpAtRowOne", 79, 12, 1, 1, scroll_page_up, false, 1, 1},
    {"DownOnTallPage", 79, 21, 1, 9, scroll_page_down, true, 1, 10},
    {"DownAtTallPageLimit", 79, 21, 1, 10, scroll_page_down, false, 1, 10},
    {"UpOnTallPage", 79, 21, 1, 10, scroll_page_up, true, 1, 9},
};

// These names become part of the test names, where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(Limits, PageScrolls, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPages, PageWithoutCellsRingsOnEveryScroll) {
  // With no cells there is nothing to show, so each of the four directions counts as a limit and
  // the view position stays 0.
  TextPage installed;
  for (auto scroll : {scroll_page_right, scroll_page_left, scroll_page_up, scroll_page_down}) {
    scroll(con, view, installed, 1);
  }
  EXPECT_EQ(bells(), 4);
  EXPECT_EQ(installed.view_column, 0);
}

TEST_F(TextPages, LimitDropsKeysTypedAhead) {
  make_page(79, 12);
  show_page(con, view, page, 2, 1);
  term.type_ahead(keys({kRight, kRight, kRight}));
  script(keys({kEsc}));
  // The page already stands at its last column, so this rings and drops the three typed Rights;
  // the next key read is the scripted Esc.
  scroll_page_right(con, view, page, 1);
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(con.read_key(), kEsc);
}

TEST(Rectangle, SizesCountBothEdgesAndInsideLosesTheFrame) {
  constexpr Rect rect{3, 4, 12, 6};
  // Both edges count: 12 - 3 + 1 = 10 and 6 - 4 + 1 = 3. Taking one cell off each side leaves row
  // 5 alone.
  EXPECT_EQ(rect.width(), 10);
  EXPECT_EQ(rect.height(), 3);
  EXPECT_EQ(rect.inside(), (Rect{4, 5, 11, 5}));
}

}  // namespace
