/*
 * Fills a grid page larger than the screen, shows parts of it through a view and checks scrolling,
 * printing and copying back. The fixture creates the page in its constructor, so tests begin with
 * allocated cells. The grid's column and row serve both as the place for printing and as the top
 * left of what the scrolling calls show.
 */
#include "page/grid_page.h"

#include <string>

#include "console/grid_view.h"
#include "console/keys.h"
#include "console/page_view.h"
#include "console_fixture.h"

namespace {

using namespace key;

class Grid : public ConsoleFixture {
 protected:
  Grid() { create_grid_page(con, grid); }
  Cell& cell(int c, int r) {
    // Cells lie row after row and c and r count from 1: at a width of 260, cell(1, 1) is index 0
    // and cell(1, 2) is index 260.
    return grid.page.cells[static_cast<std::size_t>((r - 1) * GridPage::kWidth + c - 1)];
  }
  // Gives every grid row r the text "row r" from column 1.
  void number_rows() {
    for (int r = 1; r <= GridPage::kHeight; ++r) {
      set_grid_position(grid, 1, r);
      grid_printf(grid, "row %d", r);
    }
  }
  std::string view_row(int screen_row) const { return row_text(screen(), screen_row, 2, 7); }

  Rect view = kPageView;
  GridPage grid;
};

TEST_F(Grid, CreatedAsSpacesInHighlightColour) {
  ASSERT_TRUE(grid.page.allocated());
  EXPECT_EQ(grid.page.width, 260);
  EXPECT_EQ(grid.page.height, 50);
  for (const Cell& c : grid.page.cells) ASSERT_EQ(c, (Cell{' ', 30}));
}

TEST_F(Grid, PositionStartsAtOneAndOutlivesTheCells) {
  EXPECT_EQ(grid.column, 1);
  EXPECT_EQ(grid.row, 1);
  set_grid_position(grid, 4, 7);
  // Drops the cells but not the position, which lives in GridPage beside the page and must survive
  // the new allocation.
  grid.page = TextPage{};
  EXPECT_FALSE(grid.page.allocated());
  create_grid_page(con, grid);
  EXPECT_EQ(grid.column, 4);
  EXPECT_EQ(grid.row, 7);
}

TEST_F(Grid, PrintfWritesAtPositionAndIsCutAtLastColumn) {
  // A different attribute is set first to show that printing replaces the character only. The six
  // letters a to f reach columns 255 to 260; g and h are dropped and do not wrap to row 4.
  cell(255, 3).attr = 112;
  set_grid_position(grid, 255, 3);
  grid_printf(grid, "%s", "abcdefgh");
  EXPECT_EQ(cell(255, 3), (Cell{'a', 112}));
  EXPECT_EQ(cell(260, 3), (Cell{'f', 30}));
  EXPECT_EQ(cell(1, 4), (Cell{' ', 30}));
  EXPECT_EQ(grid.column, 255);
  EXPECT_EQ(grid.row, 3);
}

TEST_F(Grid, ClearKeepsAttributes) {
  cell(9, 9) = Cell{'q', 112};
  clear_grid_page(grid);
  EXPECT_EQ(cell(9, 9), (Cell{' ', 112}));
}

TEST_F(Grid, ShowLeavesPositionAndSetColumnMovesIt) {
  number_rows();
  set_grid_position(grid, 1, 2);
  // Shows from row 5 without changing grid.row, so screen rows 8 to 19 hold grid rows 5 to 16. The
  // set_grid_column call below redraws from the stored row 2, and from column 3 "row 2" reads "w
  // 2".
  show_grid(con, view, grid, 1, 5);
  EXPECT_EQ(view_row(8), "row 5 ");
  EXPECT_EQ(view_row(19), "row 16");
  EXPECT_EQ(grid.row, 2);

  set_grid_column(con, view, grid, 3);
  EXPECT_EQ(grid.column, 3);
  EXPECT_EQ(view_row(8), "w 2   ");
}

TEST_F(Grid, GrabTakesScreenBackAtPosition) {
  set_grid_position(grid, 10, 4);
  show_grid(con, view, grid, 10, 4);
  // Screen column 2, row 8 matches grid column 10, row 4, so text on screen row 9 lands in grid
  // row 5, columns 10 to 13.
  con.write_at(2, 9, "edit");
  grab_grid_from_screen(con, view, grid);
  EXPECT_EQ(cell(10, 5).ch, 'e');
  EXPECT_EQ(cell(13, 5).ch, 't');
  EXPECT_EQ(cell(10, 4).ch, ' ');
}

struct GridScrollCase {
  const char* name;
  int from_row;
  void (*scroll)(Console&, const Rect&, GridPage&, int);
  int to_row;
  int bells;

  friend void PrintTo(const GridScrollCase& c, std::ostream* os) { *os << c.name; }
};

class GridScrolls : public Grid, public ::testing::WithParamInterface<GridScrollCase> {};

TEST_P(GridScrolls, RowStaysFromOneTo24) {
  const GridScrollCase& c = GetParam();
  number_rows();
  set_grid_position(grid, 1, c.from_row);
  c.scroll(con, view, grid, 1);
  EXPECT_EQ(grid.row, c.to_row);
  EXPECT_EQ(bells(), c.bells);
  // Padded to the six columns that view_row reads, so "row 1" compares as "row 1 ".
  std::string shown = "row " + std::to_string(c.to_row);
  shown.resize(6, ' ');
  // At a limit only the position and the bell are checked, because this test has not drawn the
  // grid before scrolling.
  if (c.bells == 0) {
    EXPECT_EQ(view_row(8), shown);
  }
}

const GridScrollCase kGridScrollCases[] = {
    {"DownFrom23", 23, scroll_grid_down, 24, 0},
    {"DownAt24", 24, scroll_grid_down, 24, 1},
    {"UpAtRowOne", 1, scroll_grid_up, 1, 1},
    {"UpFromTwo", 2, scroll_grid_up, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Limits, GridScrolls, ::testing::ValuesIn(kGridScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grid, LimitDropsKeysTypedAhead) {
  set_grid_position(grid, 1, 24);
  // The two Downs are already waiting when the limit is hit and must be discarded; the scripted
  // Esc is the next key read.
  term.type_ahead(keys({kDown, kDown}));
  script(keys({kEsc}));
  scroll_grid_down(con, view, grid, 1);
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(con.read_key(), kEsc);
}

TEST_F(Grid, ViewIsTheGridsPageFromItsTopLeft) {
  set_grid_position(grid, 50, 20);
  const TextPage& installed = grid_page_view(grid);
  EXPECT_TRUE(installed.allocated());
  // The same object, not a copy: scrolling the view moves the grid's own page, while its printing
  // position of 50, 20 leaves the view at 1, 1.
  EXPECT_EQ(&installed, &grid.page);
  EXPECT_EQ(installed.width, 260);
  EXPECT_EQ(installed.height, 50);
  EXPECT_EQ(installed.cursor_column, 1);
  EXPECT_EQ(installed.cursor_row, 1);
  EXPECT_EQ(installed.view_column, 1);
  EXPECT_EQ(installed.view_row, 1);
}

TEST_F(Grid, BrowserScrollsTheViewFromColumnOneTo183) {
  TextPage& installed = grid_page_view(grid);
  // 182 steps from column 1 reach 183, where the 78 columns 183 to 260 remain; one more step only
  // rings.
  for (int i = 0; i < 182; ++i) scroll_page_right(con, view, installed, 1);
  EXPECT_EQ(installed.view_column, 183);
  EXPECT_EQ(bells(), 0);
  scroll_page_right(con, view, installed, 1);
  EXPECT_EQ(installed.view_column, 183);
  EXPECT_EQ(bells(), 1);
}

}  // namespace
