/*
 * Drives the whole program with scripted keys and checks what a user would meet: screen text,
 * colours, bells, exit code and the database files on disk. A test first lays out database
 * directories, then runs a script up to the point where the program waits for a key, or to its end
 * when the exit code matters. Each run replays its script from the start, so the tests go further
 * by lengthening a script and running it again. The parameterized tests at the end use the same
 * fixture for files of wrong sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/keys.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

namespace {

namespace hf = header_field;

// `n` counts glyphs, not bytes: a box character takes several bytes in UTF-8, so the fill
// constructor of std::string could not build these lines.
std::string repeat(const std::string& glyph, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += glyph;
  return s;
}

// A framed row: texts at their screen columns between the two side lines.
std::string framed(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string middle(78, ' ');
  // Screen columns count from 1 and the left side line takes column 1, so column 2 is index 0 of
  // `middle`. An ASCII text overwrites as many spaces as it is long, which keeps the row 78 wide.
  for (const auto& [column, text] : texts) middle.replace(column - 2, text.size(), text);
  return "│" + middle + "│";
}

class BrowserTest : public ProgramFixture {
 protected:
  // A database FIVE of five pages, record k + 1 naming its district "Town k".
  void make_five_pages(const std::string& year = "1850") {
    make_dir("FIVE");
    // The file starts with one zeroed record, which is not a page; Town 1 is the record after it.
    std::vector<std::string> records{std::string(495, '\0')};
    for (int k = 1; k <= 5; ++k) {
      records.push_back(RawHeader{}
                            .field(hf::kYear, 4, year)
                            .field(hf::kDistrict, 20, "Town " + std::to_string(k))
                            .field(hf::kCounty, 20, "Essex")
                            .field(hf::kState, 2, "MA")
                            .field(hf::kFamilyNo, 5, std::to_string(10 + k))
                            .field(hf::kDate, 15, "June 1850")
                            .field(hf::kPrintedPageNo, 5, "7")
                            .field(hf::kNeighbors0, 65, "Jones, Brown")
                            .field(hf::kNeighbors1, 65, "Smith")
                            .field(hf::kNotes, 65, "faded ink")
                            .bytes);
    }
    write_file("FIVE/rol$head.dta", concat(records));
    write_file("FIVE/rol$pers.dta", "");
  }
  // ENTER on the third list entry, the first database.
  static std::vector<int> open_first() { return keys({open_database()}); }
  std::string district() const { return row(3, 12, 31); }
};

TEST_F(BrowserTest, NewDatabaseGetsBothFilesAndTheScratchHeader) {
  // Without pages the browser starts the Add command; ESC leaves its list.
  run_until_waiting(keys({key::kEnter, "smith", key::kEnter, key::kEnter}));
  EXPECT_EQ(row(3, 2, 57), "Use up and down arrow keys to select year then hit ENTER");
  run_until_waiting(keys({key::kEnter, "smith", key::kEnter, key::kEnter, key::kEsc}));
  EXPECT_EQ(file_bytes("SMITH/rol$head.dta"), std::string(495, '\0'));
  EXPECT_EQ(file_bytes("SMITH/rol$pers.dta"), "");
  EXPECT_EQ(row(3, 12, 31), std::string(20, ' '));
}

TEST_F(BrowserTest, ScreenFrameLabelsBarAndStatusLine) {
  make_five_pages();
  run_until_waiting(open_first());
  EXPECT_EQ(row(1), "╒" + repeat("═", 78) + "╕");
  EXPECT_EQ(row(2, 1, 1), "│");
  EXPECT_EQ(row(2, 80, 80), "│");
  // The string starts at column 2, so its five leading spaces put the A of Add in column 7, where
  // the attribute check below looks for it.
  EXPECT_EQ(row(2, 2, 79),
            "     Add     Mod     Output     Prev     Next     Search             Del" +
                std::string(6, ' '));
  EXPECT_EQ(row(3), framed({{2, "District:"},
                            {12, "Town 5"},
                            {37, "County:"},
                            {45, "Essex"},
                            {67, "State:"},
                            {74, "MA"}}));
  EXPECT_EQ(row(4), framed({{2, "FamilyNo:"},
                            {12, "15"},
                            {22, "Date:"},
                            {28, "June 1850"},
                            {47, "PageNo:"},
                            {55, "7"}}));
  EXPECT_EQ(row(5), "╞" + repeat("═", 78) + "╡");
  EXPECT_EQ(row(6), "│" + repeat("▒", 78) + "│");
  // The 1850 column letters over the (empty) rows of persons.
  EXPECT_EQ(
      row(7),
      framed(
          {{2, "A                    B                   C D E F             G       H       I"}}));
  for (int r = 8; r <= 19; ++r) EXPECT_EQ(row(r), framed({})) << r;
  EXPECT_EQ(row(20), "╞" + repeat("═", 78) + "╡");
  EXPECT_EQ(row(21), framed({{2, "Neighbors:"}, {12, "Jones, Brown"}}));
  EXPECT_EQ(row(22), framed({{12, "Smith"}}));
  EXPECT_EQ(row(23), framed({{2, "Notes:"}, {12, "faded ink"}}));
  EXPECT_EQ(row(24), "╘" + repeat("═", 78) + "╛");
  EXPECT_EQ(row(25),
            "   ESC to exit        PgDn for Individuals        Arrows to Scroll     F1 Help  ");

  // attr takes the column first and the row second, the reverse of row(), which takes the row and
  // then a range of columns.
  EXPECT_EQ(attr(1, 1), 31);
  EXPECT_EQ(attr(2, 3), 31);    // label
  EXPECT_EQ(attr(12, 3), 30);   // field value
  EXPECT_EQ(attr(76, 3), 31);   // past the state's two characters
  EXPECT_EQ(attr(2, 2), 112);   // the bar's strip
  EXPECT_EQ(attr(7, 2), 116);   // A of Add
  EXPECT_EQ(attr(8, 2), 112);   // d of Add
  EXPECT_EQ(attr(71, 2), 116);  // D of Del
  EXPECT_EQ(attr(10, 25), 30);  // status line
  EXPECT_EQ(screen().cursor_column(), 80);
  EXPECT_EQ(screen().cursor_row(), 25);
}

// These positions are also read by the colour test above; of the five, only the bar's strip has
// the same attribute in both modes.
TEST_F(BrowserTest, MonoUsesMonochromeAttributes) {
  make_five_pages();
  run_until_waiting(open_first(), {"-mono"});
  EXPECT_EQ(attr(1, 1), 7);
  EXPECT_EQ(attr(12, 3), 14);
  EXPECT_EQ(attr(2, 2), 112);
  EXPECT_EQ(attr(7, 2), 14);
  EXPECT_EQ(attr(10, 25), 14);
}

TEST_F(BrowserTest, OpensOnTheLastPageAndPagesWithinTheFile) {
  make_five_pages();
  struct Step {
    std::vector<int> keys;
    const char* district;
  };
  const Step steps[] = {
      {{}, "Town 5"},
      {{'P'}, "Town 4"},
      {{'p', 'P', 'P'}, "Town 1"},
      {{'P'}, "Town 1"},  // record 1 is never shown by paging
      {{'n'}, "Town 2"},
      {{'N', 'N', 'N', 'N', 'N'}, "Town 5"},
  };
  std::vector<int> script = open_first();
  for (const Step& step : steps) {
    // The keys add up over the steps: by the third step P has been pressed four times in all,
    // which leads from Town 5 to Town 1.
    script.insert(script.end(), step.keys.begin(), step.keys.end());
    run_until_waiting(script);
    EXPECT_EQ(district(), std::string(step.district) + std::string(14, ' '));
  }
  // Paging against either end of the file is silent, unlike scrolling with the arrows.
  EXPECT_EQ(bells(), 0);
}

TEST_F(BrowserTest, ArrowsWithoutAPageRingTheBellAndTheStripStopsAtEighty) {
  // A household page without its household installs no page to scroll.
  make_five_pages("1790");
  std::vector<int> script = open_first();
  script.insert(script.end(), {key::kUp, key::kDown, key::kLeft});
  run_until_waiting(script);
  EXPECT_EQ(bells(), 3);
  // The longer script repeats the first three presses, so their three bells are part of the total
  // expected below.
  script.insert(script.end(), 81, key::kRight);
  run_until_waiting(script);
  // 80 moves of the strip, each also asking the page to scroll; the 81st
  // press does nothing at all.
  EXPECT_EQ(bells(), 3 + 80);
}

TEST_F(BrowserTest, EscGoesBackToTheChooserWithTheDatabaseHighlighted) {
  make_dir("AAA");
  make_five_pages();
  make_dir("ZZZ");
  // Whatever the listing order, FIVE is found again by name.
  run_until_waiting({});
  int five_row = 0;
  for (int r = 10; r <= 12; ++r) {
    if (row(r, 48, 51) == "FIVE") five_row = r;
  }
  // The test has to stop here when FIVE is not listed: 0 - 8 converted to std::size_t would ask
  // for an enormous vector of keys.
  ASSERT_NE(five_row, 0);
  // The number of presses follows from the row where FIVE was found; row 12, for example, gives
  // four.
  std::vector<int> script(static_cast<std::size_t>(five_row - 8), key::kDown);
  script.push_back(key::kEnter);
  script.push_back(key::kEsc);
  run_until_waiting(script);
  EXPECT_EQ(row(five_row, 48, 51), "FIVE");
  EXPECT_EQ(attr(48, five_row), 112);
  script.push_back(key::kEsc);
  EXPECT_EQ(run(script), 0);
}

struct WrongSize {
  const char* name;
  std::size_t header_bytes;
  std::size_t person_bytes;
  const char* message;
  // GoogleTest prints a parameter through this function, so a failure shows the case's name
  // instead of the raw bytes of the struct.
  friend void PrintTo(const WrongSize& c, std::ostream* os) { *os << c.name; }
};

class WrongSizeTest : public BrowserTest, public ::testing::WithParamInterface<WrongSize> {};

TEST_P(WrongSizeTest, IsRejectedWithItsMessage) {
  const WrongSize& c = GetParam();
  make_dir("BAD");
  {
    // The temporary streams create empty files and close them at once; resize_file needs an
    // existing file and then extends it to the size under test.
    std::ofstream(dir() / "BAD/rol$head.dta", std::ios::binary);
    std::ofstream(dir() / "BAD/rol$pers.dta", std::ios::binary);
  }
  std::filesystem::resize_file(dir() / "BAD/rol$head.dta", c.header_bytes);
  std::filesystem::resize_file(dir() / "BAD/rol$pers.dta", c.person_bytes);
  // One header record is enough to compare, because a write of the scratch header would show in
  // the first 495 bytes.
  const std::string head_before = file_bytes("BAD/rol$head.dta").substr(0, 495);

  run_until_waiting(open_first());
  bool found = false;
  // The message is looked for on every row, so the test does not depend on where the box is drawn.
  for (int r = 1; r <= 25; ++r) found = found || row(r).find(c.message) != std::string::npos;
  EXPECT_TRUE(found) << c.message;
  EXPECT_EQ(bells(), 1);
  // Nothing is written to a rejected database.
  EXPECT_EQ(file_bytes("BAD/rol$head.dta").substr(0, 495), head_before);

  // Any other key goes back to the chooser; ESC ends the program.
  std::vector<int> script = open_first();
  script.push_back('x');
  run_until_waiting(script);
  EXPECT_EQ(row(7, 22, 43), "Use existing database,");
  script = open_first();
  script.push_back(key::kEsc);
  EXPECT_EQ(run(script), 0);
  EXPECT_NE(out().find("ROLVANE"), std::string::npos);
}

// Each size is one byte too long or one record too many: 496 is 495 + 1 and 171 is 170 + 1, while
// 990 is two whole headers and leaves only the person file wrong. With both files wrong, the
// header's message is expected. The last case is an exact multiple of 495, so it is refused for
// its number of records, not for a remainder.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WrongSizeTest,
    ::testing::Values(
        WrongSize{"header", 496, 170, "ERROR: Size of header file is not multiple of header size"},
        WrongSize{"person", 990, 171, "ERROR: Size of person file is not multiple of person size"},
        WrongSize{"both_header_first", 496, 171,
                  "ERROR: Size of header file is not multiple of header size"},
        WrongSize{"too_many_headers", 65536u * 495u, 0, "ERROR: Header file holds more than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTest, FileThatCannotBeOpenedEndsWithExitCodeOne) {
  make_dir("LOCKED/rol$head.dta");  // a directory where the file should be
  run_until_waiting(open_first());
  // The message shows the file name in capitals, although the entry on disk is in small letters.
  EXPECT_NE(row(5).find("Unable to open file LOCKED/ROL$HEAD.DTA"), std::string::npos);
  EXPECT_EQ(row(6, 1, 26), "Hit any key to end program");
  std::vector<int> script = open_first();
  script.push_back('x');
  // The key that answers the prompt ends the program, so this run goes to its end; the message
  // must then also be on the error output, where it outlasts the restored screen.
  EXPECT_EQ(run(script), 1);
  EXPECT_TRUE(restored());
  EXPECT_NE(err().find("Unable to open file LOCKED/ROL$HEAD.DTA"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(dir() / "LOCKED/rol$head.dta"));
}

}  // namespace
