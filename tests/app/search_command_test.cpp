/*
 * Drives the browser's search command on a small database by scripted keys, then reads the 25
 * screen rows and the files left on disk. A test builds one script from the keys that open the
 * database, the search form's keys and the keys pressed on the result screen. Every run starts
 * again from the chooser, so a later step is reached by replaying the earlier ones, while files
 * made by one run are still there for the next. The tests cover the form, matching, moving through
 * the found pages, the text report and the split into a new database.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"
#include "text/cp437.h"

namespace {

// CENSUS holds four pages; in census order they are Third (1850 AL Madison
// page 9), Second (page 10), Fourth (1850 MA) and First (1860).
class SearchCommandTest : public ProgramFixture {
 protected:
  // Record numbers count from 1 and the zeroed first record is number 1, so headers_[1] is page 2.
  // An entry's first argument is its page's record number and a slot holds an entry's number: slot
  // 1 of "Second" holds 3, which is persons_[2], BROWN of page 3. Changing one side means changing
  // the other.
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("CENSUS");
    // The pages are stored out of census order on purpose, so that a result in file order can be
    // told from a sorted one. "9" and "10" also tell a numeric sort of page numbers from a sort as
    // text.
    headers_ = {std::string(495, '\0'),
                located_page("1860", "NY", "Kings", "3", "First").slot(0, 1).bytes,
                located_page("1850", "AL", "Madison", "10", "Second").slot(0, 2).slot(1, 3).bytes,
                located_page("1850", "AL", "Madison", "9", "Third").slot(0, 4).bytes,
                located_page("1850", "MA", "Essex", "1", "Fourth").slot(0, 5).bytes};
    persons_ = {entry_bytes(2, "SMITH", "S530", "John"), entry_bytes(3, "SMITH", "S530", "Mary"),
                entry_bytes(3, "BROWN", "B650", "Ann"), entry_bytes(4, "JONES", "J520", "Sarah"),
                entry_bytes(5, "WHITE", "W300", "Eli")};
    write_file("CENSUS/rol$head.dta", concat(headers_));
    write_file("CENSUS/rol$pers.dta", concat(persons_));
  }

  // The keys that open CENSUS (on its last page). Other directories of the
  // working directory come before it or after it in the chooser, in the
  // file system's listing order, so its place is looked for.
  std::vector<int> open_census() {
    // The place found is kept for the whole test, so a test that adds a directory such as OLD does
    // so before its first call here; added later, it could shift CENSUS in the chooser.
    if (!open_.empty()) return open_;
    for (std::size_t at = 0; at < 4; ++at) {
      const std::vector<int> script = open_database(at);
      run_until_waiting(script);
      // A database opens on the last page of its file, not the last in census order, so "Fourth"
      // on the screen marks CENSUS.
      if (district() == "Fourth") return open_ = script;
    }
    ADD_FAILURE() << "CENSUS is not in the chooser";
    return {};
  }
  // Opens CENSUS and starts the search.
  std::vector<int> search(std::initializer_list<KeyStep> form) {
    // An empty form leaves the script waiting in the search form; a key::kF7 at the end of the
    // form is what submits it.
    std::vector<int> script = open_census();
    script.push_back('S');
    const std::vector<int> typed = keys(form);
    script.insert(script.end(), typed.begin(), typed.end());
    return script;
  }
  static std::vector<int> plus(std::vector<int> a, std::initializer_list<KeyStep> b) {
    // The script comes in by value, so the caller's copy is not lengthened.
    const std::vector<int> more = keys(b);
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  std::vector<int> soundex_smyth() {
    // Three TABs lead from State to the surname, and one more to the Soundex question. SMYTH and
    // SMITH share the code S530, so the pages with entries 1 and 2 match: "First" and "Second".
    return search({key::kTab, key::kTab, key::kTab, "SMYTH", key::kTab, "y", key::kF7});
  }
  // With no criteria typed, all four pages are found.
  std::vector<int> everything() { return search({key::kF7}); }

  // Six columns, so the shorter names read with a blank at the end: "First " and "Third ".
  std::string district() const { return row(3, 12, 17); }
  std::vector<std::string> rows() const {
    std::vector<std::string> all;
    for (int r = 1; r <= 25; ++r) all.push_back(row(r));
    return all;
  }

  std::vector<std::string> headers_;
  std::vector<std::string> persons_;
  // Empty until open_census() has found the database.
  std::vector<int> open_;
};

TEST_F(SearchCommandTest, TheFormComesUpOverTheBrowser) {
  run_until_waiting(search({}));
  EXPECT_EQ(row(5, 32, 46), "Search Criteria");
  EXPECT_EQ(row(7, 8, 14), "State: ");
  EXPECT_EQ(row(9, 40, 66), "Soundex Equivalents? (Y/N):");
  EXPECT_EQ(row(18, 8, 28), "Cancel Search? (Y/N):");
  EXPECT_EQ(row(20, 8, 35), "F7 to end criteria selection");
}

TEST_F(SearchCommandTest, CancelWithLowerCaseYLeavesTheScreenAsItWas) {
  run_until_waiting(open_census());
  const auto before = rows();
  // SHIFT-TAB from State wraps to Cancel.
  run_until_waiting(search({key::kShiftTab, "y", key::kF7}));
  EXPECT_EQ(rows(), before);
}

TEST_F(SearchCommandTest, NoMatchesWaitsForEnterAndKeepsThePage) {
  run_until_waiting(open_census());
  const auto before = rows();
  // The 'x' shows that the message gives way to ENTER alone: it is still up after that key.
  run_until_waiting(search({key::kTab, key::kTab, key::kTab, "ZZZ", key::kF7, 'x'}));
  EXPECT_EQ(row(7, 6, 32), "           No matches found");
  EXPECT_EQ(row(9, 6, 34), "        Hit ENTER to continue");
  run_until_waiting(search({key::kTab, key::kTab, key::kTab, "ZZZ", key::kF7, 'x', key::kEnter}));
  EXPECT_EQ(rows(), before);
}

TEST_F(SearchCommandTest, SoundexSmythFindsSmithInCensusOrder) {
  run_until_waiting(soundex_smyth());
  EXPECT_EQ(row(2, 10, 26), "2 Record(s) Found");
  EXPECT_EQ(row(2, 40, 68), "Use TAB and SHIFT TAB to View");
  EXPECT_EQ(row(25, 4, 25), "F7 to exit search mode");
  // "Second" is of 1850 and "First" of 1860, so the result opens on "Second" although "First" is
  // stored before it. BROWN on the same page adds nothing to the count, which is of pages.
  EXPECT_EQ(district(), "Second");
  run_until_waiting(plus(soundex_smyth(), {key::kTab}));
  EXPECT_EQ(district(), "First ");
}

// Accents count no more than case: PENA finds PEÑA, and a Soundex search
// for MUELLER finds MÜLLER, whose record holds the code stored before
// accents were folded.
TEST_F(SearchCommandTest, AccentedSurnamesAreFoundByTheirBaseLetters) {
  // Entry 4 belongs to "Third" and entry 5 to "Fourth". The literals are split after the accented
  // letter because a hex escape takes in every hex digit that follows: unsplit, the 4 and 6, or
  // the A, would become part of it.
  persons_[3] = entry_bytes(4, "M\x9aLLER",
                            "M\x9a"
                            "46",
                            "Anna");
  persons_[4] = entry_bytes(5,
                            "PE\xa5"
                            "A",
                            "P500", "Jos\x82");
  write_file("CENSUS/rol$pers.dta", concat(persons_));
  run_until_waiting(search({key::kTab, key::kTab, key::kTab, "pena", key::kF7}));
  EXPECT_EQ(row(2, 10, 26), "1 Record(s) Found");
  EXPECT_EQ(district(), "Fourth");
  run_until_waiting(search({key::kTab, key::kTab, key::kTab, "MUELLER", key::kTab, "y", key::kF7}));
  EXPECT_EQ(row(2, 10, 26), "1 Record(s) Found");
  EXPECT_EQ(district(), "Third ");
}

TEST_F(SearchCommandTest, TabAndShiftTabWrapThroughTheFoundPages) {
  struct Step {
    std::vector<int> moves;
    const char* shown;
  };
  // Census order is Third, Second, Fourth, First, so three TABs reach the last page and the fourth
  // wraps to the start.
  const Step steps[] = {
      {{}, "Third "},
      {{key::kTab}, "Second"},
      {{key::kTab, key::kTab, key::kTab}, "First "},
      {{key::kTab, key::kTab, key::kTab, key::kTab}, "Third "},
      {{key::kShiftTab}, "First "},
      {{key::kShiftTab, key::kTab}, "Third "},
  };
  for (const Step& step : steps) {
    std::vector<int> script = everything();
    script.insert(script.end(), step.moves.begin(), step.moves.end());
    run_until_waiting(script);
    EXPECT_EQ(district(), step.shown) << step.moves.size() << " moves";
    EXPECT_EQ(row(2, 10, 26), "4 Record(s) Found");
  }
}

TEST_F(SearchCommandTest, F7LeavesOnThePageLastShown) {
  run_until_waiting(plus(everything(), {key::kTab, key::kF7}));
  EXPECT_EQ(district(), "Second");
  EXPECT_EQ(row(2, 7, 9), "Add");
  // Outside the search the browser steps in file order: from "Second", N gives "Third" and P gives
  // "First". In census order they would give "Fourth" and "Third".
  run_until_waiting(plus(everything(), {key::kTab, key::kF7, 'N'}));
  EXPECT_EQ(district(), "Third ");
  run_until_waiting(plus(everything(), {key::kTab, key::kF7, 'P'}));
  EXPECT_EQ(district(), "First ");
}

TEST_F(SearchCommandTest, TextFileTwiceWritesTheReportAnew) {
  run_until_waiting(plus(soundex_smyth(), {'T'}));
  EXPECT_EQ(row(11, 21, 52), "     Copies of the records found");
  EXPECT_EQ(row(13, 21, 40), "           rosrcout.");
  // The 'x' answers the message box, which would otherwise still be up.
  run_until_waiting(plus(soundex_smyth(), {'T', 'x'}));
  const std::string once = file_bytes("rosrcout.txt");
  EXPECT_EQ(once.substr(0, 10), "\r\nPage 1\r\n");
  EXPECT_NE(once.find("\r\nPage 2\r\n"), std::string::npos);
  EXPECT_EQ(once.find("\r\nPage 3\r\n"), std::string::npos);
  // The index: BROWN and SMITH Mary of page 1, SMITH John of page 2.
  const std::string index =
      "BROWN           Ann           1                 "
      "SMITH           John          2                 "
      "SMITH           Mary          1\r\n\f";
  // The index is sorted by surname and then first name, so John of page 2 stands between the two
  // entries of page 1. Its numbers are the report's own pages, not record numbers.
  EXPECT_EQ(once.substr(once.size() - index.size()), index);
  EXPECT_EQ(district(), "Second");
  // Equal bytes after a second T show that the report is replaced, not appended to.
  run_until_waiting(plus(soundex_smyth(), {'T', 'x', 't', 'x'}));
  EXPECT_EQ(file_bytes("rosrcout.txt"), once);
  EXPECT_EQ(row(2, 10, 26), "2 Record(s) Found");
}

TEST_F(SearchCommandTest, TheReportInUtf8IsTheSameTextInUnicode) {
  run_until_waiting(plus(soundex_smyth(), {'T', 'x'}));
  const std::string cp437 = file_bytes("rosrcout.txt");
  run_until_waiting(plus(soundex_smyth(), {'T', 'x'}), {"--utf8-reports"});
  const std::string utf8 = file_bytes("rosrcout.txt");
  // Without this check an option that did nothing would pass the comparison below.
  EXPECT_NE(utf8, cp437);
  EXPECT_EQ(utf8_to_cp437(utf8), cp437);
}

TEST_F(SearchCommandTest, ADatabaseWithoutEntriesGetsAReportWithAnEmptyIndex) {
  write_file("CENSUS/rol$pers.dta", "");
  for (int k = 1; k <= 4; ++k)
    headers_[static_cast<std::size_t>(k)].replace(399, 96, std::string(96, '\0'));
  // The 96 zeros replace bytes 399 to 494, as many as they are, so each record stays 495 bytes
  // long.
  write_file("CENSUS/rol$head.dta", concat(headers_));
  EXPECT_EQ(run(plus(everything(), {'T', 'x', key::kF7, key::kEsc, key::kEsc})), 0);
  const std::string report = file_bytes("rosrcout.txt");
  EXPECT_EQ(report.substr(0, 10), "\r\nPage 1\r\n");
  EXPECT_EQ(report.back(), '\f');
}

// The new report cannot be made (here its temporary name is taken): the
// old report stays, the user is told, and the program goes on.
TEST_F(SearchCommandTest, AReportFileThatCannotBeMadeIsToldAndTheProgramGoesOn) {
  write_file("rosrcout.txt", "old report");
  make_dir(".rosrcout.txt.part");
  run_until_waiting(plus(soundex_smyth(), {'T'}));
  EXPECT_EQ(row(11, 21, 54), "  Unable to open file rosrcout.txt");
  EXPECT_EQ(file_bytes("rosrcout.txt"), "old report");
  // The same failure again, this time answered and followed by the keys that leave the program,
  // which must end with 0.
  EXPECT_EQ(run(plus(soundex_smyth(), {'T', 'x', key::kF7, key::kEsc, key::kEsc})), 0);
}

// A disk that fills while the report is written: the old report is there
// as it was, and nothing else.
TEST_F(SearchCommandTest, AReportThatDoesNotFitLeavesTheOldOne) {
  write_file("rosrcout.txt", "old report");
  {
    // The limit must stay below the size of the two-page report, or the write would succeed. The
    // block ends it before the files are looked at.
    FileSizeLimit limit(3000);
    run_until_waiting(plus(soundex_smyth(), {'T'}));
  }
  EXPECT_EQ(row(11, 21, 53), "  Writing to rosrcout.txt failed:");
  EXPECT_EQ(row(12, 21, 55), "  the old report there is as it was");
  EXPECT_EQ(file_bytes("rosrcout.txt"), "old report");
  EXPECT_FALSE(std::filesystem::exists(dir() / ".rosrcout.txt.part"));
}

TEST_F(SearchCommandTest, SplitAsksAgainForANameThatExistsThenCopiesTheFoundPages) {
  make_dir("OLD");
  run_until_waiting(plus(soundex_smyth(), {'S', "old", key::kEnter}));
  EXPECT_EQ(row(11, 6, 33), "Name for new data directory?");
  EXPECT_EQ(row(13, 6, 32), "Cannot duplicate directory!");
  EXPECT_EQ(row(14, 6, 28), "Hit any key to continue");
  // The question comes back in a cleared box.
  run_until_waiting(plus(soundex_smyth(), {'S', "old", key::kEnter, 'x'}));
  EXPECT_EQ(row(11, 35, 42), std::string(8, ' '));
  run_until_waiting(plus(soundex_smyth(), {'S', "old", key::kEnter, 'x', "part", key::kEnter}));
  EXPECT_TRUE(std::filesystem::is_empty(dir() / "OLD"));
  EXPECT_EQ(row(2, 10, 26), "2 Record(s) Found");
  EXPECT_EQ(district(), "Second");
  // Second (entries 2 and 3), then First (entry 1), renumbered.
  std::string second = RawHeader{headers_[2]}.slot(0, 1).slot(1, 2).bytes;
  std::string first = RawHeader{headers_[1]}.slot(0, 3).bytes;
  EXPECT_EQ(file_bytes("PART/rol$head.dta"), concat({std::string(495, '\0'), second, first}));
  EXPECT_EQ(file_bytes("PART/rol$pers.dta"),
            concat({entry_bytes(2, "SMITH", "S530", "Mary"), entry_bytes(2, "BROWN", "B650", "Ann"),
                    entry_bytes(3, "SMITH", "S530", "John")}));
}

// Only a name in use is a duplicate; any other refusal says why.
TEST_F(SearchCommandTest, SplitRefusesNamesOutsideTheWorkingDirectory) {
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {Case{"../x", "Cannot create the directory: the name is not valid"},
                        Case{"..", "Cannot create the directory: the name is not valid"},
                        Case{"", "Cannot create the directory: no name was typed"}}) {
    SCOPED_TRACE(c.name);
    run_until_waiting(plus(soundex_smyth(), {'S', c.name, key::kEnter}));
    // The message starts in column 6, so its last column is 5 plus its length: 46 characters end
    // in column 51.
    EXPECT_EQ(row(13, 6, 5 + static_cast<int>(std::string(c.message).size())), c.message);
    EXPECT_EQ(row(14, 6, 28), "Hit any key to continue");
  }
  // CENSUS is the one entry the working folder may hold.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()),
                          std::filesystem::directory_iterator()),
            1);
}

// ESC leaves the split, also after a refused name: the result screen is
// back as it was, and nothing is made.
TEST_F(SearchCommandTest, EscAtTheSplitsNameLeavesWithoutSplitting) {
  make_dir("OLD");
  run_until_waiting(soundex_smyth());
  const std::vector<std::string> results = rows();
  run_until_waiting(plus(soundex_smyth(), {'S'}));
  EXPECT_EQ(row(14, 6, 18), "ESC to cancel");
  for (const std::vector<int>& script :
       {plus(soundex_smyth(), {'S', "new", key::kEsc}),
        plus(soundex_smyth(), {'S', "old", key::kEnter, 'x', key::kEsc})}) {
    run_until_waiting(script);
    EXPECT_EQ(rows(), results);
    EXPECT_FALSE(std::filesystem::exists(dir() / "NEW"));
    EXPECT_TRUE(std::filesystem::is_empty(dir() / "OLD"));
  }
}

// F7 finishes the name as ENTER does.
TEST_F(SearchCommandTest, F7AtTheSplitsNameSplits) {
  run_until_waiting(plus(soundex_smyth(), {'S', "part", key::kF7}));
  // The empty first record and the two found pages.
  EXPECT_EQ(file_bytes("PART/rol$head.dta").size(), 3u * 495);
}

}  // namespace
