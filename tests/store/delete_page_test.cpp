/*
 * Checks that deleting a page rewrites both files with the remaining pages and their entries
 * numbered anew without gaps. A test writes a database, opens it, deletes one page by its header
 * record number and compares the files with what is expected, either byte by byte or as the lines
 * of describe_database. Record 1 of the header file is the empty one, so the first page is record
 * 2. A successful deletion closes both files, so the database must be opened again before the next
 * one.
 */
#include "store/delete_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "scratch_directory.h"
#include "small_database.h"
#include "store/database_file.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

namespace {

namespace fs = std::filesystem;

class DeletePageTest : public testing::Test {
 protected:
  // Opens the database of the directory as the program does.
  void open() { ASSERT_EQ(open_database_in(db_, dir_.path()), SizeCheck::accepted); }

  // The leading :: is needed: without it the name would find this method, which takes only a page
  // number.
  RewriteOutcome delete_page(std::uint16_t page) { return ::delete_page(db_, page); }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, and callers compare with a sorted list.
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchDirectory dir_;
  OpenDatabase db_;
};

TEST_F(DeletePageTest, RenumbersHeadersSlotsAndEntries) {
  struct Case {
    const char* name;
    std::vector<PageSpec> pages;
    // The number of person records written, which may be more than the pages name: pages naming
    // only 2 and 4 out of 5 leave 1, 3 and 5 unnamed.
    std::uint32_t persons;
    std::uint16_t deleted;
    // One line for each header record, then the person count. In "C: 3=P4@3" the slot of page C
    // names person record 3, which holds the entry that was written as number 4 and now points
    // back to header record 3.
    std::vector<std::string> after;
  };
  // These pages are header records 2, 3 and 4. Deleting record 3 drops B with entry 3, so C moves
  // to record 3 and its entries 4 and 5 become 3 and 4.
  const std::vector<PageSpec> three = {{"A", {1, 2}}, {"B", {3}}, {"C", {4, 5}}};
  const Case cases[] = {
      {"the middle page",
       three,
       5,
       3,
       {"(empty)", "A: 1=P1@2 2=P2@2", "C: 3=P4@3 4=P5@3", "persons: 4"}},
      {"the first page", three, 5, 2, {"(empty)", "B: 1=P3@2", "C: 2=P4@3 3=P5@3", "persons: 3"}},
      {"the last page", three, 5, 4, {"(empty)", "A: 1=P1@2 2=P2@2", "B: 3=P3@3", "persons: 3"}},
      {"the only page", {{"A", {1, 2}}}, 2, 2, {"(empty)", "persons: 0"}},
      {"entries renumbered in page order",
       {{"A", {5, 6}}, {"B", {1, 2, 3, 4}}, {"C", {7}}},
       7,
       4,
       {"(empty)", "A: 1=P5@2 2=P6@2", "B: 3=P1@3 4=P2@3 5=P3@3 6=P4@3", "persons: 6"}},
      {"records no page names are dropped",
       {{"A", {2}}, {"B", {4}}},
       5,
       3,
       {"(empty)", "A: 1=P2@2", "persons: 1"}},
      {"a page without entries",
       {{"A", {}}, {"B", {1}}},
       1,
       2,
       {"(empty)", "B: 1=P1@2", "persons: 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_small_database(dir_.path(), c.pages, c.persons);
    open();
    EXPECT_EQ(delete_page(c.deleted), RewriteOutcome::replaced);
    EXPECT_EQ(describe_database(dir_.path()), c.after);
    // The empty record makes up for the deleted page: three pages are four header records before
    // and three after.
    EXPECT_EQ(db_.header_count, c.pages.size());
    // The count follows the nine characters of "persons: " in the last line.
    EXPECT_EQ(db_.person_count, c.after.size() == 2 ? 0 : std::stoul(c.after.back().substr(9)));
    EXPECT_FALSE(db_.header_file.is_open() || db_.person_file.is_open());
    EXPECT_EQ(entries(), (std::vector<std::string>{"rol$head.dta", "rol$pers.dta"}));
  }
}

TEST_F(DeletePageTest, CopiesRecordsByteForByteButNumbersAndReservedBytes) {
  std::vector<std::uint8_t> page = pattern_bytes(495);
  std::fill(page.begin() + kHeaderPersonSlots.offset, page.end(), 0);
  page[kHeaderPersonSlots.offset] = 2;  // slot 0 names person 2
  std::vector<std::uint8_t> headers(495, 0);
  // The two copies are records 2 and 3, and both name person 2. Deleting record 2 must therefore
  // still keep that person for the other page.
  for (int copies = 0; copies < 2; ++copies)
    headers.insert(headers.end(), page.begin(), page.end());
  const std::vector<std::uint8_t> person = pattern_bytes(170);
  std::vector<std::uint8_t> persons = person;
  persons.insert(persons.end(), person.begin(), person.end());
  write_file(header_file_path(dir_.path()), headers);
  write_file(person_file_path(dir_.path()), persons);
  open();
  ASSERT_EQ(delete_page(2), RewriteOutcome::replaced);

  std::vector<std::uint8_t> expected_page = page;
  std::fill_n(expected_page.begin(), 2, 0);
  // Person 1 is named by no page and is dropped, so person 2 becomes record 1.
  expected_page[kHeaderPersonSlots.offset] = 1;
  std::vector<std::uint8_t> expected_headers(495, 0);
  expected_headers.insert(expected_headers.end(), expected_page.begin(), expected_page.end());
  EXPECT_EQ(file_bytes(header_file_path(dir_.path())), expected_headers);
  std::vector<std::uint8_t> expected_person = person;
  std::fill_n(expected_person.begin(), 4, 0);
  // The page left has moved from record 3 to record 2; the number is stored with its low byte
  // first.
  expected_person[kPersonHeaderNo.offset] = 2;
  expected_person[kPersonHeaderNo.offset + 1] = 0;
  EXPECT_EQ(file_bytes(person_file_path(dir_.path())), expected_person);
}

// Enough pages and entries that the copy reads more than one block of
// headers and writes more than one block of entries, with runs of entries
// that continue from page to page and runs that do not.
TEST_F(DeletePageTest, ALargeDatabaseLosesThePageAndKeepsEveryOtherEntryInOrder) {
  constexpr std::uint32_t kPages = 3000;
  constexpr std::uint16_t kDeleted = 40;
  std::vector<PageSpec> pages;
  for (std::uint32_t p = 0; p < kPages; ++p) {
    // Page p = 3 names entries 10, 11 and 12, turned round to 12, 11, 10 below. Page p = 5 is left
    // without slots, so its entries 16 to 18 are named by no page and must be dropped.
    std::vector<std::uint32_t> slots = {3 * p + 1, 3 * p + 2, 3 * p + 3};
    if (p % 7 == 3) std::reverse(slots.begin(), slots.end());
    if (p % 11 == 5) slots.clear();
    pages.push_back({"D" + std::to_string(p), slots});
  }
  write_small_database(dir_.path(), pages, 3 * kPages);
  std::vector<std::string> expected = {"(empty)"};
  std::uint32_t persons = 0;
  for (std::uint32_t p = 0; p < kPages; ++p) {
    // Page p is header record p + 2, so the page left out is p = 38.
    if (p + 2 == kDeleted) continue;
    // The list already holds the line of the empty record, so the first page gets number 2. After
    // the page left out, p = 39 gets 40 instead of 41.
    const std::string header_no = std::to_string(expected.size() + 1);
    std::string line = pages[p].district + ":";
    for (const std::uint32_t k : pages[p].slots) {
      line += " " + std::to_string(++persons) + "=P" + std::to_string(k) + "@" + header_no;
    }
    expected.push_back(line);
  }
  expected.push_back("persons: " + std::to_string(persons));
  open();
  ASSERT_EQ(delete_page(kDeleted), RewriteOutcome::replaced);
  EXPECT_EQ(describe_database(dir_.path()), expected);
  EXPECT_EQ(db_.person_count, persons);
}

// A database copied from a file system that stores names in capitals keeps
// its names: the new files take the place of the very files it was read
// from.
TEST_F(DeletePageTest, ReplacesFilesWhoseNamesAreInCapitals) {
  write_small_database(dir_.path(), {{"A", {1}}, {"B", {2}}}, 2);
  // Renamed before the open, so that the database is read from the files in capitals.
  fs::rename(header_file_path(dir_.path()), dir_.file("ROL$HEAD.DTA"));
  fs::rename(person_file_path(dir_.path()), dir_.file("ROL$PERS.DTA"));
  open();
  ASSERT_EQ(delete_page(2), RewriteOutcome::replaced);
  EXPECT_EQ(entries(), (std::vector<std::string>{"ROL$HEAD.DTA", "ROL$PERS.DTA"}));
  EXPECT_EQ(describe_database(dir_.path()),
            (std::vector<std::string>{"(empty)", "B: 1=P2@2", "persons: 1"}));
}

TEST_F(DeletePageTest, RecordOneIsNoPageToDelete) {
  write_small_database(dir_.path(), {{"A", {1}}}, 1);
  open();
  const auto headers = file_bytes(header_file_path(dir_.path()));
  const auto persons = file_bytes(person_file_path(dir_.path()));
  EXPECT_EQ(delete_page(1), RewriteOutcome::unchanged);
  EXPECT_EQ(file_bytes(header_file_path(dir_.path())), headers);
  EXPECT_EQ(file_bytes(person_file_path(dir_.path())), persons);
  // Still the empty record and page A, as before the refused deletion.
  EXPECT_EQ(db_.header_count, 2);
  EXPECT_EQ(entries(), (std::vector<std::string>{"rol$head.dta", "rol$pers.dta"}));
}

}  // namespace
