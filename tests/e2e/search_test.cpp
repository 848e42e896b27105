#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "pty_session.h"
#include "report/print_census_page.h"
#include "scratch_directory.h"
#include "shared_steps.h"
#include "store/database_file.h"
#include "store/open_database.h"
#include "support/record_bytes.h"

// A search by Soundex code through the built program, and the search report
// it writes.
namespace {

namespace hf = header_field;

std::string header(const char* year, const char* county, const char* page_no,
                   std::initializer_list<std::uint32_t> slots) {
  RawHeader h;
  h.field(hf::kYear, 4, year).field(hf::kCounty, 20, county).field(hf::kState, 2, "OH");
  h.field(hf::kPrintedPageNo, 5, page_no);
  int slot = 0;
  for (const std::uint32_t person : slots) h.slot(slot++, person);
  return h.bytes;
}

// Three 1850 pages of Ross county; pages 12 and 3 hold an S530 surname.
class SearchRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto db = dir_.path() / "ROSS";
    std::filesystem::create_directory(db);
    write_bytes(db / "rol$head.dta", std::string(495, '\0') + header("1850", "Ross", "12", {1, 2}) +
                                         header("1850", "Ross", "7", {3}) +
                                         header("1850", "Ross", "3", {4, 5}));
    write_bytes(db / "rol$pers.dta", entry_bytes(2, "SMITH", "S530", "John") +
                                         entry_bytes(2, "BAKER", "B260", "Ruth") +
                                         entry_bytes(3, "JONES", "J520", "Amos") +
                                         entry_bytes(4, "SMYTHE", "S530", "Eliza") +
                                         entry_bytes(4, "SMITH", "S530", "Abel"));
  }

  // Opens ROSS and searches for surnames coded like Smyth.
  void search_by_soundex(PtySession& s) {
    ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
    to_first_database(s);
    s.press(VTERM_KEY_ENTER);
    ASSERT_TRUE(s.wait_for_text(2, 3, "District:"));
    s.type("s");
    ASSERT_TRUE(s.wait_for_text(32, 5, "Search Criteria"));
    for (int i = 0; i < 3; ++i) s.press(VTERM_KEY_TAB);
    s.type("Smyth");
    s.press(VTERM_KEY_TAB);
    s.type("y");
    s.press_function_key(7);
    ASSERT_TRUE(s.wait_for_text(10, 2, "2 Record(s) Found"));
  }

  // What the report holds for found pages 4 and 2, in that order, with the
  // pages' transcriptions as their census year writes them.
  std::string expected_report() {
    OpenDatabase db;
    db.header_file = open_database_file(header_file_path((dir_.path() / "ROSS").string())).file;
    db.person_file = open_database_file(person_file_path((dir_.path() / "ROSS").string())).file;
    count_records_and_clear_scratch_header(db);
    std::ostringstream out;
    out << "\r\nPage 1\r\n";
    print_census_page(out, db, 4);
    out << "\r\nPage 2\r\n";
    print_census_page(out, db, 2);
    // Four entries: columns of two, one and one.
    out << "BAKER           Ruth          2                 "
           "SMITH           John          2                 "
           "SMYTHE          Eliza         1\r\n"
           "SMITH           Abel          1\r\n\f";
    return out.str();
  }

  ScratchDirectory dir_;
};

TEST_F(SearchRun, SoundexSearchThenTextFileWritesTheReport) {
  PtySession s(dir_.path());
  search_by_soundex(s);
  EXPECT_TRUE(s.wait_for_text(55, 4, "3"));
  s.type("t");
  ASSERT_TRUE(s.wait_for_text(21, 11, "     Copies of the records found"));
  s.type("x");
  ASSERT_TRUE(s.wait_for_text(10, 2, "2 Record(s) Found"));
  EXPECT_EQ(read_bytes(dir_.path() / "rosrcout.txt"), expected_report());
  s.press_function_key(7);
  ASSERT_TRUE(s.wait_for_text(7, 2, "Add"));
  sign_off_from_browser(s);
}

// The report is written beside the old one and put in its place: a report
// file that named a device that takes nothing is replaced, not written
// through.
TEST_F(SearchRun, AReportIsWrittenBesideTheOldOne) {
  std::filesystem::create_symlink("/dev/full", dir_.path() / "rosrcout.txt");
  PtySession s(dir_.path());
  search_by_soundex(s);
  s.type("t");
  EXPECT_TRUE(s.wait_for_text(21, 11, "     Copies of the records found"));
  EXPECT_TRUE(std::filesystem::is_regular_file(
      std::filesystem::symlink_status(dir_.path() / "rosrcout.txt")));
  EXPECT_EQ(read_bytes(dir_.path() / "rosrcout.txt"), expected_report());
  s.type("x");
  EXPECT_TRUE(s.wait_for_text(10, 2, "2 Record(s) Found"));
}

}  // namespace
