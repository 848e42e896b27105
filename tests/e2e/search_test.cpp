#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pty_session.h"
#include "report/print_census_page.h"
#include "scratch_directory.h"
#include "store/database_file.h"
#include "store/open_database.h"

// A search by Soundex code through the built program, and the search report
// it writes.
namespace {

std::string padded(std::string_view text, std::size_t width) {
  std::string field(text);
  field.resize(width, ' ');
  return field + '\0';
}

std::string header(const char* year, const char* county, const char* page_no,
                   std::initializer_list<std::uint32_t> slots) {
  std::string bytes(495, '\0');
  bytes.replace(2, 5, padded(year, 4));
  bytes.replace(34, 21, padded(county, 20));
  bytes.replace(55, 3, padded("OH", 2));
  bytes.replace(195, 6, padded(page_no, 5));
  int slot = 0;
  for (std::uint32_t person : slots) {
    for (int i = 0; i < 4; ++i) bytes[399 + slot * 4 + i] = static_cast<char>((person >> (8 * i)) & 0xFF);
    ++slot;
  }
  return bytes;
}

std::string person(std::uint16_t header_no, const char* surname, const char* code, const char* other) {
  std::string bytes(170, '\0');
  bytes[4] = static_cast<char>(header_no & 0xFF);
  bytes[5] = static_cast<char>(header_no >> 8);
  bytes.replace(6, 21, padded(surname, 20));
  bytes.replace(27, 5, padded(code, 4));
  bytes.replace(32, 16, padded(other, 15));
  return bytes;
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three 1850 pages of Ross county; pages 12 and 3 hold an S530 surname.
class SearchRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto db = dir_.path() / "ROSS";
    std::filesystem::create_directory(db);
    write_bytes(db / "rol$head.dta",
                std::string(495, '\0') + header("1850", "Ross", "12", {1, 2}) +
                    header("1850", "Ross", "7", {3}) + header("1850", "Ross", "3", {4, 5}));
    write_bytes(db / "rol$pers.dta",
                person(2, "SMITH", "S530", "John") + person(2, "BAKER", "B260", "Ruth") +
                    person(3, "JONES", "J520", "Amos") + person(4, "SMYTHE", "S530", "Eliza") +
                    person(4, "SMITH", "S530", "Abel"));
  }

  // Opens ROSS and searches for surnames coded like Smyth.
  void search_by_soundex(PtySession& s) {
    ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
    s.press(VTERM_KEY_DOWN);
    s.press(VTERM_KEY_DOWN);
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
    check_database_sizes(db);
    SchedulePages pages;
    std::ostringstream out;
    out << "\r\nPage 1\r\n";
    print_census_page(out, db, pages, 4);
    out << "\r\nPage 2\r\n";
    print_census_page(out, db, pages, 2);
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
  s.press(VTERM_KEY_ESCAPE);
  ASSERT_TRUE(s.wait_for_text(22, 7, "Use existing database,"));
  s.press(VTERM_KEY_ESCAPE);
  const auto status = s.wait_for_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->exit_code, 0);
}

TEST_F(SearchRun, AReportThatCannotBeWrittenIsTold) {
  std::filesystem::create_symlink("/dev/full", dir_.path() / "rosrcout.txt");
  PtySession s(dir_.path());
  search_by_soundex(s);
  s.type("t");
  EXPECT_TRUE(s.wait_for_text(21, 11, "  Writing to ROSRCOUT.TXT failed:"));
  s.type("x");
  EXPECT_TRUE(s.wait_for_text(10, 2, "2 Record(s) Found"));
}

}  // namespace
