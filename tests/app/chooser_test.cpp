/*
 * Scripted keys drive the whole program, and its text screen, bells, output and working folder are
 * then checked for the chooser, the first screen, from which databases are picked or created. Each
 * call of run or run_until_waiting plays its script from the program's start, so a later step
 * repeats the keys before it. The second leaves the program waiting for a key, with its screen
 * still up to be read. Screen positions count from 1: row takes a row and an inclusive span of
 * columns, attr a column and then a row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/program_fixture.h"

namespace {

using ChooserTest = ProgramFixture;

TEST_F(ChooserTest, FirstScreenWithBannerPanelAndList) {
  run_until_waiting({});
  EXPECT_EQ(row(2, 1, 17), std::string(17, ' '));
  EXPECT_NE(row(2).find("╔"), std::string::npos);
  EXPECT_NE(row(3).find("║ O ║"), std::string::npos);
  // Attributes are background times 16 plus foreground: 112 is 0x70, black on light grey, while
  // the 30 and 31 below are 0x1E and 0x1F, yellow and white on blue.
  EXPECT_EQ(attr(1, 1), 112);  // the chooser's screen is light grey
  EXPECT_EQ(
      row(6, 20, 60), "╔" + [] {
        // Columns 20 to 60 are 41 cells, so 39 remain between the corners. The line character
        // takes several bytes in UTF-8, so the string is built by appending.
        std::string s;
        for (int i = 0; i < 39; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(row(7, 22, 43), "Use existing database,");
  EXPECT_EQ(attr(22, 7), 30);
  EXPECT_EQ(row(8, 22, 45), "Merge existing databases");
  EXPECT_EQ(row(9, 22, 42), "or start new database");
  EXPECT_EQ(row(11, 24, 38), "Use arrow keys ");
  EXPECT_EQ(row(12, 24, 40), "to select choice ");
  EXPECT_EQ(row(13, 24, 36), "and hit ENTER");
  EXPECT_EQ(row(16, 24, 41), "or hit ESC to exit");
  EXPECT_EQ(row(7, 47, 58), "╔══════════╗");
  // Three entries only; the first highlighted across the list's width.
  EXPECT_EQ(row(8, 48, 56), "<newdata>");
  EXPECT_EQ(attr(48, 8), 112);
  EXPECT_EQ(attr(57, 8), 112);
  EXPECT_EQ(row(9, 48, 56), "<merge>  ");
  EXPECT_EQ(attr(48, 9), 31);
  EXPECT_EQ(row(10, 48, 56), "<compare>");
  EXPECT_EQ(row(11, 48, 57), std::string(10, ' '));
}

TEST_F(ChooserTest, EscEndsWithSignOffAndExitCodeZero) {
  EXPECT_EQ(run(keys({key::kEsc})), 0);
  EXPECT_TRUE(restored());
  EXPECT_NE(out().find("ROLVANE"), std::string::npos);
  EXPECT_EQ(out().back(), '\n');
  EXPECT_EQ(row(4, 1, 7), "ROLVANE");
  EXPECT_EQ(attr(1, 4), 0x0E);  // start background, highlight foreground
  EXPECT_EQ(err(), "");
}

// A merge killed before its switch left MERGED holding only its new files:
// the next start removes it, says so once, and the name is free again.
TEST_F(ChooserTest, AFolderThatAKilledMergeLeftIsRemovedAtTheStart) {
  // The folder holds only the two temporary files: 990 bytes make two header records of 495, and
  // 100 bytes are less than one person record of 170.
  make_dir("MERGED");
  write_file("MERGED/ro$tmphd", std::string(990, '\0'));
  write_file("MERGED/ro$tmppr", std::string(100, 'x'));
  run_until_waiting({});
  EXPECT_EQ(row(10, 15, 57), "A merge or split into MERGED was cut short:");
  EXPECT_EQ(row(11, 15, 55), "its unfinished database has been removed.");
  EXPECT_EQ(row(12, 15, 37), "Hit any key to continue");
  EXPECT_EQ(bells(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir() / "MERGED"));
  // The fixture puts the files back before each run, so the notice comes up again here and the
  // space answers it.
  run_until_waiting({' '});
  EXPECT_EQ(row(11, 48, 57), std::string(10, ' ')) << "nothing listed after <compare>";
  EXPECT_EQ(bells(), 1) << "told once";
}

TEST_F(ChooserTest, NewDatabaseIsCreatedUpperCaseListedAndHighlighted) {
  make_dir("OLD");
  run_until_waiting(keys({key::kEnter, "smith", key::kEnter}));
  EXPECT_TRUE(std::filesystem::is_directory(dir() / "SMITH"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "smith"));
  // The fixed entries take rows 8 to 10 and OLD row 11, which puts the new name on row 12.
  EXPECT_EQ(row(12, 48, 52), "SMITH");
  EXPECT_EQ(attr(48, 12), 112);
  EXPECT_EQ(attr(48, 8), 31);
  // The new directory holds no files until the database is opened.
  EXPECT_TRUE(std::filesystem::is_empty(dir() / "SMITH"));
}

TEST_F(ChooserTest, NewDatabasePromptScreen) {
  run_until_waiting(keys({key::kEnter, "ab"}));
  EXPECT_EQ(row(8, 26, 52), "Enter name for new database");
  EXPECT_EQ(row(15, 29, 45), " or ESC to cancel");
  EXPECT_EQ(row(10, 34, 41), "ab      ");
  EXPECT_EQ(attr(34, 10), 112);
}

// A name in use is a duplicate; any other refusal says why.
TEST_F(ChooserTest, RefusedNamesBringTheMessageAndANewPrompt) {
  // Mixed case on purpose: "smith" must be refused although neither that spelling nor SMITH exists
  // as a folder.
  make_dir("Smith");
  struct Case {
    const char* name;
    const char* message;
    const char* reason;
  };
  const Case cases[] = {
      {"smith", "Cannot create duplicate data", "Hit any key to continue"},
      {"a/b", "Cannot create the database:", "the name is not valid"},
      {"a\\b", "Cannot create the database:", "the name is not valid"},
      {".", "Cannot create the database:", "the name is not valid"},
      {"..", "Cannot create the database:", "the name is not valid"},
      {"", "Cannot create the database:", "no name was typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run_until_waiting(keys({key::kEnter, c.name, key::kEnter}));
    // The last column follows from the length: the 28 characters of the duplicate message fill
    // columns 24 to 51.
    EXPECT_EQ(row(12, 24, 23 + static_cast<int>(std::string(c.message).size())), c.message);
    EXPECT_EQ(row(13, 24, 23 + static_cast<int>(std::string(c.reason).size())), c.reason);
    EXPECT_EQ(bells(), 1);
    // The final 'x' only dismisses the message; it must not end up in the name.
    run_until_waiting(keys({key::kEnter, c.name, key::kEnter, 'x'}));
    EXPECT_EQ(row(12, 21, 55), std::string(35, ' '));
    EXPECT_EQ(row(13, 22, 56), std::string(35, ' '));
    EXPECT_EQ(row(8, 26, 52), "Enter name for new database");
    EXPECT_EQ(row(10, 34, 41), (std::string(c.name) + "        ").substr(0, 8))
        << "the name refused stays typed";
  }
  EXPECT_FALSE(std::filesystem::exists(dir() / "SMITH"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "A"));
}

TEST_F(ChooserTest, EscAtThePromptCreatesNothing) {
  run_until_waiting(keys({key::kEnter, "jones", key::kEsc}));
  EXPECT_TRUE(std::filesystem::is_empty(dir()));
  EXPECT_EQ(row(8, 48, 56), "<newdata>");
  EXPECT_EQ(attr(48, 8), 112);
}

}  // namespace
