/*
 * Searches one small database twice, with the browser's form and with the search verb, and expects
 * the same report files and the same split databases. The fixture writes CENSUS before each test;
 * the browser is driven by a script of keys and the verb is run with the matching options. Further
 * tests cover what only the verb has: its tab-separated lines, its exit codes for nothing found,
 * bad usage, a missing database or failed output, and text given in Unicode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"
#include "verb_run.h"

namespace {

const char* const kHeaderLine = "header_no\tyear\tstate\tcounty\tdistrict\tpage\tfamily\tentries\n";

// CENSUS holds four pages, records 2 to 5; in census order 4, 3, 5, 2.
class SearchVerbTest : public ProgramFixture {
 protected:
  // The base class is set up first, as the files go into the folder it provides.
  void SetUp() override {
    ProgramFixture::SetUp();
    make_dir("CENSUS");
    // The zero bytes are header record 1, so pages start at record 2. Page 10 is stored before
    // page 9 of the same county, so neither the file's order nor a comparison as text, where "10"
    // precedes "9", gives the expected order.
    write_file(
        "CENSUS/rol$head.dta",
        concat({std::string(495, '\0'),
                located_page("1860", "NY", "Kings", "3", "First").slot(0, 1).bytes,
                located_page("1850", "AL", "Madison", "10", "Second").slot(0, 2).slot(1, 3).bytes,
                located_page("1850", "AL", "Madison", "9", "Third").slot(0, 4).bytes,
                located_page("1850", "MA", "Essex", "1", "Fourth").slot(0, 5).bytes}));
    // In code page 437, \x9a is Ü and \x81 is ü. The Soundex code is joined from two strings
    // because "\x9a46" would be read as one long hexadecimal escape.
    write_file(
        "CENSUS/rol$pers.dta",
        concat({entry_bytes(2, "SMITH", "S530", "John"), entry_bytes(3, "SMITH", "S530", "Mary"),
                entry_bytes(3, "BROWN", "B650", "Ann"),
                entry_bytes(4, "M\x9aLLER", std::string("M\x9a") + "46", "J\x81rgen"),
                entry_bytes(5, "WHITE", "W300", "Eli")}));
  }

  // Opens CENSUS, the one database, searches with the form filled by
  // `form`, and writes the report with T.
  void search_and_write_report(std::initializer_list<KeyStep> form) {
    // S opens the search form, the given keys fill it in and start the search, T writes
    // rosrcout.txt, and x follows.
    std::vector<int> script = keys({open_database(), 'S'});
    const std::vector<int> typed = keys(form);
    script.insert(script.end(), typed.begin(), typed.end());
    script.push_back('T');
    script.push_back('x');
    run_until_waiting(script);
  }

  std::string census() const { return (dir() / "CENSUS").string(); }
};

// The form and the options state the same search in two ways. The form does not own its key steps:
// they live as long as the table initialized with them, so copying cases into a longer-lived
// container would leave it dangling.
struct Agreement {
  std::initializer_list<KeyStep> form;
  std::vector<std::string> options;
  std::string lines;
};

// An empty form finds all pages. SMYTH with Soundex finds both pages with a SMITH, records 3 and
// 2, and a lower-case "al" finds AL.
TEST_F(SearchVerbTest, LinesAndReportAgreeWithTheBrowsersSearch) {
  const Agreement cases[] = {
      {{key::kF7},
       {},
       "4\t1850\tAL\tMadison\tThird\t9\t\t1\n"
       "3\t1850\tAL\tMadison\tSecond\t10\t\t2\n"
       "5\t1850\tMA\tEssex\tFourth\t1\t\t1\n"
       "2\t1860\tNY\tKings\tFirst\t3\t\t1\n"},
      {{key::kTab, key::kTab, key::kTab, "SMYTH", key::kTab, "y", key::kF7},
       {"--surname", "SMYTH", "--soundex"},
       "3\t1850\tAL\tMadison\tSecond\t10\t\t2\n"
       "2\t1860\tNY\tKings\tFirst\t3\t\t1\n"},
      {{"al", key::kTab, "Madison", key::kF7},
       {"--state", "al", "--county", "Madison"},
       "4\t1850\tAL\tMadison\tThird\t9\t\t1\n"
       "3\t1850\tAL\tMadison\tSecond\t10\t\t2\n"},
  };
  for (const Agreement& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    search_and_write_report(c.form);
    // Read before the next case, whose search writes the same file again.
    const std::string browser_report = file_bytes("rosrcout.txt");
    const std::string verb_report = (dir() / "verb.txt").string();
    std::vector<std::string> args = {"search", census(), "--report", verb_report};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const VerbRun run = run_verb(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, kHeaderLine + c.lines);
    EXPECT_EQ(file_bytes("verb.txt"), browser_report);
  }
}

// The option writes the report as the browser writes it with the same
// option, and names (MÜLLER) and frames as Unicode.
TEST_F(SearchVerbTest, TheUtf8ReportIsTheBrowsersUtf8Report) {
  const std::vector<int> script = keys({open_database(), 'S', key::kF7, 'T', 'x'});
  run_until_waiting(script, {"--utf8-reports"});
  const std::string browser_report = file_bytes("rosrcout.txt");
  const VerbRun run = run_verb({"search", census(), "--report", "verb.txt", "--utf8-reports"});
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string verb_report = file_bytes("verb.txt");
  EXPECT_EQ(verb_report, browser_report);
  EXPECT_NE(verb_report.find("MÜLLER"), std::string::npos);
  // The name's byte from code page 437 must be gone, not merely joined by the Unicode form.
  EXPECT_EQ(verb_report.find("M\x9aLLER"), std::string::npos);
}

TEST_F(SearchVerbTest, NamesAreMatchedInCodePage437) {
  // The arguments are converted before matching, and case is ignored beyond ASCII too: ü matches
  // the stored Ü, and JÜR matches the start of Jürgen.
  const VerbRun run = run_verb({"search", census(), "--surname", "müller", "--given", "JÜR"});
  EXPECT_EQ(run.out, std::string(kHeaderLine) + "4\t1850\tAL\tMadison\tThird\t9\t\t1\n");
  EXPECT_EQ(run.code, 0);
}

TEST_F(SearchVerbTest, NothingFoundIsExit1WithTheHeaderLineOnly) {
  const VerbRun run = run_verb({"search", census(), "--surname", "ZZZ", "--report", "r.txt"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, kHeaderLine);
  // A search that finds nothing does not create its report.
  EXPECT_FALSE(std::filesystem::exists(dir() / "r.txt"));
}

// A disk that fills while the report is written costs nothing of the
// report that was there, and leaves no part of the new one beside it.
TEST_F(SearchVerbTest, AFullDiskLeavesTheEarlierReportWhole) {
  write_file("r.txt", "earlier report");
  VerbRun run{};
  {
    // Files cannot grow past 100 bytes while this object lives. The inner block ends the limit
    // before the checks run, which is why run is declared outside it.
    FileSizeLimit limit(100);
    run = run_verb({"search", census(), "--surname", "SMITH", "--report", "r.txt"});
  }
  EXPECT_EQ(run.code, 73);
  // Only the start of the message is compared, leaving the system's reason open.
  EXPECT_EQ(run.err.rfind("rolvane search: --report: writing r.txt failed: ", 0), 0u) << run.err;
  EXPECT_EQ(file_bytes("r.txt"), "earlier report");
  EXPECT_FALSE(std::filesystem::exists(dir() / ".r.txt.part"));
}

TEST_F(SearchVerbTest, SplitMakesTheSameDatabaseAsTheBrowsersSplit) {
  run_until_waiting(keys({open_database(), 'S', key::kTab, key::kTab, key::kTab, "SMITH", key::kF7,
                          'S', "shown", key::kEnter}));
  const std::string headers = file_bytes("SHOWN/rol$head.dta");
  const std::string persons = file_bytes("SHOWN/rol$pers.dta");
  // Three records are the blank first one and the two pages with a SMITH. This also keeps the
  // later comparisons from passing on two empty files.
  ASSERT_EQ(headers.size(), 3 * 495u);
  // The slash after the path makes no difference, and "part" becomes the folder PART.
  const VerbRun run = run_verb({"search", census() + "/", "--surname", "SMITH", "--split", "part"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(file_bytes("PART/rol$head.dta"), headers);
  EXPECT_EQ(file_bytes("PART/rol$pers.dta"), persons);
  // "Part" becomes PART as well, which exists by now, so the split is refused.
  const VerbRun again = run_verb({"search", census(), "--surname", "SMITH", "--split", "Part"});
  EXPECT_EQ(again.code, 73);
  EXPECT_NE(again.err.find("cannot make the database PART"), std::string::npos) << again.err;
}

// The state has three letters, the year five digits, one split name is too long and another is a
// path, and the surname has characters that code page 437 lacks. Each is refused before anything
// is printed.
TEST_F(SearchVerbTest, CriteriaTheFormCannotHoldAreUsageErrors) {
  for (const std::vector<std::string>& options : {std::vector<std::string>{"--state", "ALA"},
                                                  {"--year", "18500"},
                                                  {"--split", "TOOLONGNAME"},
                                                  {"--split", "../x"},
                                                  {"--surname", "日本"}}) {
    std::vector<std::string> args = {"search", census()};
    args.insert(args.end(), options.begin(), options.end());
    const VerbRun run = run_verb(args);
    EXPECT_EQ(run.code, 64) << options[0];
    EXPECT_EQ(run.out, "");
  }
  // Here the usage is right but the database is missing, so the code is 66, not 64.
  EXPECT_EQ(run_verb({"search", (dir() / "NONE").string()}).code, 66);
}
}  // namespace
