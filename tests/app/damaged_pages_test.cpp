#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"
#include "support/record_bytes.h"

// Small damaged databases opened and driven through the keys that once
// changed them: what the program cannot read, or what is not the page's
// own, is shown but never written.
namespace {

namespace hf = header_field;

constexpr int kPersonSize = 170;
constexpr int kFirstRow = 8;  // the screen row of a page's first entry

RawHeader page(const std::string& year, const std::string& district) {
  return RawHeader{}
      .field(hf::kYear, 4, year)
      .field(hf::kDistrict, 20, district)
      .field(hf::kCounty, 20, "Essex")
      .field(hf::kState, 2, "MA");
}

std::string smith(std::uint16_t header_no) {
  return entry_bytes(header_no, "SMITH", "S530", "John");
}
std::string jones(std::uint16_t header_no) {
  return entry_bytes(header_no, "JONES", "J520", "Ann");
}

// An 1800 household of `header_no` with three tallies, in the bytes where
// 1850 columns end (an age, a sex and a colour column's NUL).
std::string household_1800(std::uint16_t header_no) {
  std::string bytes = entry_bytes(header_no, "JONES", "J520", "Ann");
  bytes[53] = 3;
  bytes[55] = 4;
  bytes[57] = 5;
  return bytes;
}

class DamagedPagesTest : public ProgramFixture {
 protected:
  void make(const std::vector<std::string>& pages, const std::vector<std::string>& persons) {
    make_dir("D");
    std::vector<std::string> headers{std::string(495, '\0')};
    headers.insert(headers.end(), pages.begin(), pages.end());
    write_file("D/rol$head.dta", concat(headers));
    write_file("D/rol$pers.dta", concat(persons));
    headers_before_ = file_bytes("D/rol$head.dta");
    persons_before_ = file_bytes("D/rol$pers.dta");
  }
  // Opens D, the one database, on its last page, then the keys.
  void open_and(const std::vector<int>& then) {
    std::vector<int> script = keys({open_database()});
    script.insert(script.end(), then.begin(), then.end());
    run_until_waiting(script);
  }
  void expect_files_unchanged() const {
    EXPECT_EQ(file_bytes("D/rol$head.dta"), headers_before_);
    EXPECT_EQ(file_bytes("D/rol$pers.dta"), persons_before_);
  }
  std::string surname_on_row(int entry) const { return row(kFirstRow + entry - 1, 2, 21); }
  std::string slots(int page_record) const {
    return file_bytes("D/rol$head.dta")
        .substr(static_cast<std::size_t>(page_record - 1) * 495 + 399, 12);
  }

  std::string headers_before_;
  std::string persons_before_;
};

std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

std::string slot_bytes(std::initializer_list<std::uint32_t> numbers) {
  std::string bytes;
  for (std::uint32_t n : numbers) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
  }
  return bytes;
}

// A slot past the end of the person file is not the last record: its row
// is marked, and PgDn F7 neither writes it back nor appends it.
TEST_F(DamagedPagesTest, ASlotPastTheEndIsMarkedAndNeverWritten) {
  make({page("1850", "Salem").slot(0, 1).slot(1, 3).bytes}, {smith(2), jones(0)});
  open_and({});
  EXPECT_EQ(surname_on_row(1), padded("SMITH", 20));
  EXPECT_EQ(surname_on_row(2), padded("(unreadable)", 20));
  // Typing on the marked row only rings the bell.
  open_and(keys({key::kPgDn, key::kDown, "xy", key::kTab, "z", key::kF7}));
  EXPECT_EQ(bells(), 3);
  expect_files_unchanged();
  EXPECT_EQ(surname_on_row(2), padded("(unreadable)", 20));
  // The transcription marks it too, rather than repeating the last record.
  open_and(keys({'O'}));
  const std::string printed = file_bytes("rorecout.txt");
  EXPECT_NE(printed.find("(unreadable)"), std::string::npos);
  EXPECT_EQ(printed.find("JONES"), std::string::npos);
}

// A household page whose slot names no record of the file is not entered:
// a notice says so, and nothing is written.
TEST_F(DamagedPagesTest, AnUnreadableHouseholdIsNotEntered) {
  make({page("1790", "Salem").slot(0, 4).bytes}, {smith(2)});
  open_and({});
  EXPECT_EQ(row(kFirstRow, 17, 28), "(unreadable)");
  open_and(keys({'O'}));
  EXPECT_NE(file_bytes("rorecout.txt").find("(unreadable)"), std::string::npos);
  open_and(keys({key::kPgDn}));
  EXPECT_EQ(row(11, 16, 60), "This page's household cannot be read: it is k");
  open_and(keys({key::kPgDn, key::kEnter, key::kF7}));
  expect_files_unchanged();
}

// An 1850 page that names the record of an 1800 household shows it, but
// F7 does not rewrite it in the 1850 layout: the tallies stay.
TEST_F(DamagedPagesTest, AnEntryOfAnotherPageIsShownButNeverRewritten) {
  make({page("1800", "Salem").slot(0, 2).bytes, page("1850", "Lynn").slot(0, 1).slot(1, 2).bytes},
       {smith(3), household_1800(2)});
  open_and({});
  EXPECT_EQ(surname_on_row(2), padded("JONES", 20));
  open_and(keys({key::kPgDn, key::kF7}));
  expect_files_unchanged();
}

// A household page that names two records reads as its first wherever it
// is read: the screen, O, the search and its report. PgDn and F7 with
// nothing typed keep both slots; only a change of the household lets the
// second go.
TEST_F(DamagedPagesTest, AHouseholdPageOfTwoRecordsIsItsFirst) {
  make({page("1790", "Salem").slot(0, 1).slot(1, 2).bytes}, {smith(2), jones(2)});
  open_and({});
  EXPECT_EQ(row(kFirstRow, 17, 21), "SMITH");
  open_and(keys({'O'}));
  EXPECT_NE(file_bytes("rorecout.txt").find("SMITH"), std::string::npos);
  EXPECT_EQ(file_bytes("rorecout.txt").find("JONES"), std::string::npos);
  open_and(keys({'S', key::kF7, 'T'}));
  EXPECT_NE(file_bytes("rosrcout.txt").find("SMITH"), std::string::npos);
  EXPECT_EQ(file_bytes("rosrcout.txt").find("JONES"), std::string::npos);
  open_and(keys({'S', key::kTab, key::kTab, key::kTab, "jones", key::kF7}));
  EXPECT_EQ(row(7, 17, 32), "No matches found");
  open_and(keys({key::kPgDn, key::kF7}));
  expect_files_unchanged();
  open_and(keys({key::kPgDn, key::kTab, "Ann", key::kF7}));
  EXPECT_EQ(slots(2), slot_bytes({1, 0, 0}));
}

// The person file is empty or short: the rows were not read, so they are
// not rows the user emptied, and the slots stay.
TEST_F(DamagedPagesTest, RowsThatCouldNotBeReadKeepTheirSlots) {
  for (const std::vector<std::string>& persons :
       {std::vector<std::string>{}, std::vector<std::string>{smith(2)}}) {
    SCOPED_TRACE(persons.size());
    make({page("1850", "Salem").slot(0, 1).slot(1, 2).slot(2, 3).bytes}, persons);
    open_and(keys({key::kPgDn, key::kF7}));
    expect_files_unchanged();
    EXPECT_EQ(surname_on_row(3), padded("(unreadable)", 20));
  }
}

// The same record in two slots: the edit of the first row is what is
// stored, not the unedited copy in the second.
TEST_F(DamagedPagesTest, ARecordInTwoSlotsKeepsTheEditOfTheFirst) {
  make({page("1850", "Salem").slot(0, 1).slot(1, 1).bytes}, {smith(2)});
  open_and(keys({key::kPgDn, key::kCtrlDel, "brown", key::kF7}));
  EXPECT_EQ(file_bytes("D/rol$pers.dta"), entry_bytes(2, "BROWN", "B650", "John"));
  EXPECT_EQ(file_bytes("D/rol$head.dta"), headers_before_);
}

// Slots 1, 0, 2: the 2 is stale (another page's record). A new entry goes
// into the first empty slot and the stale one is cleared, not revived.
TEST_F(DamagedPagesTest, ANewEntryClearsTheStaleSlotsAfterIt) {
  make({page("1850", "Salem").slot(0, 1).slot(2, 2).bytes, page("1850", "Lynn").slot(0, 2).bytes},
       {smith(2), jones(3)});
  open_and(keys({'P', key::kPgDn, key::kDown, "brown", key::kF7}));
  EXPECT_EQ(slots(2), slot_bytes({1, 3, 0}));
  std::string brown = entry_bytes(2, "BROWN", "B650", "");
  brown.replace(32, 16, std::string(16, '\0'));  // other names never entered
  EXPECT_EQ(file_bytes("D/rol$pers.dta"), concat({smith(2), jones(3), brown}));
}

// A county without its closing NUL runs into the state: Modify and F7 with
// nothing typed must change neither.
TEST_F(DamagedPagesTest, AFieldWithoutItsNulIsFinishedInsideItsBytes) {
  RawHeader header = page("1850", "Salem").field(hf::kState, 2, "NY");
  header.bytes.replace(hf::kCounty, 21, padded("Essex", 21));
  make({header.bytes}, {});
  open_and(keys({'M', key::kF7}));
  expect_files_unchanged();
}

// Control bytes in the header's text are shown as their glyphs: nothing
// rings, nothing moves.
TEST_F(DamagedPagesTest, ControlBytesInTheHeaderAreShownAsGlyphs) {
  make({page("1850", "Ab\n\r\b\aCd").bytes}, {});
  open_and({});
  EXPECT_EQ(row(3, 12, 19), "Ab◙♪◘•Cd");
  EXPECT_EQ(bells(), 0);
  EXPECT_EQ(row(3, 37, 51), "County: Essex  ");
}

// The header form and its field editor show them so too, and Modify with
// nothing typed gives the bytes back as they were.
TEST_F(DamagedPagesTest, ControlBytesInTheHeaderFormAreShownAsGlyphs) {
  make({page("1850", "Ab\n\r\b\a").bytes}, {});
  open_and(keys({'M'}));
  EXPECT_EQ(row(5, 2, 28), "District or Township Ab◙♪◘•");
  EXPECT_EQ(bells(), 0);
  open_and(keys({'M', key::kF7}));
  EXPECT_EQ(bells(), 0);
  expect_files_unchanged();
}

// A page of no census year (1890, or a year that is not one) is shown by
// its header and a line that says why; paging goes on as before.
TEST_F(DamagedPagesTest, APageOfNoCensusYearIsShownWithoutEntries) {
  for (const std::string year : {"1890", "18#0"}) {
    SCOPED_TRACE(year);
    make({page("1850", "Salem").slot(0, 1).bytes, page(year, "Lynn").slot(0, 2).bytes},
         {smith(2), jones(3)});
    open_and({});
    EXPECT_EQ(row(3, 12, 15), "Lynn");
    EXPECT_EQ(row(9, 3, 67), "This page belongs to no census year: its entries cannot be shown.");
    EXPECT_EQ(surname_on_row(1), std::string(20, ' '));
    open_and(keys({'P'}));
    EXPECT_EQ(surname_on_row(1), padded("SMITH", 20));
    open_and(keys({'P', 'N'}));
    EXPECT_EQ(row(3, 12, 15), "Lynn");
    EXPECT_EQ(row(7, 2, 79), std::string(78, ' '));  // no column letters of 1850 left
    expect_files_unchanged();
  }
}

// A disk that fills (the limit lets the database be set up, but no file
// grow past what it holds): the new entry is not saved, the user is told why, no
// slot names it and the file holds only whole records.
TEST_F(DamagedPagesTest, EntriesThatCannotBeSavedAreReported) {
  std::vector<std::string> persons(6, jones(0));
  persons[0] = smith(2);
  make({page("1850", "Salem").slot(0, 1).bytes}, persons);
  {
    const FileSizeLimit limit(6 * kPersonSize + 100);
    open_and(keys({key::kPgDn, key::kDown, "brown", key::kF7}));
  }
  EXPECT_EQ(row(11, 9, 57), "The entries could not be saved: the disk is full.");
  expect_files_unchanged();
}

TEST_F(DamagedPagesTest, AHouseholdThatCannotBeSavedIsReported) {
  make({page("1790", "Salem").bytes}, std::vector<std::string>(6, smith(0)));
  {
    const FileSizeLimit limit(6 * kPersonSize + 100);
    open_and(keys({key::kPgDn, "brown", key::kF7}));
  }
  EXPECT_EQ(row(11, 9, 57), "The entries could not be saved: the disk is full.");
  expect_files_unchanged();
}

}  // namespace

namespace {

// Salem names record 2, past the end of a person file of one record: an
// entry or a household typed on Lynn must not become Salem's second entry.
// It takes record 3; record 2 is left empty and no page's but Salem's slot.
TEST_F(DamagedPagesTest, ANewEntryNeverTakesARecordThatADamagedPageNames) {
  for (const std::string year : {"1850", "1790"}) {
    SCOPED_TRACE(year);
    make({page("1850", "Salem").slot(0, 1).slot(1, 2).bytes, page(year, "Lynn").bytes}, {smith(2)});
    open_and(keys({key::kPgDn, "brown", key::kF7}));
    const std::string u32_2("\2\0\0\0", 4);
    const std::string u32_3("\3\0\0\0", 4);
    EXPECT_EQ(slots(2), std::string("\1\0\0\0", 4) + u32_2 + std::string(4, '\0'));
    EXPECT_EQ(slots(3).substr(0, 8), u32_3 + std::string(4, '\0'));
    const std::string persons = file_bytes("D/rol$pers.dta");
    ASSERT_EQ(persons.size(), 3u * kPersonSize);
    EXPECT_EQ(persons.substr(0, kPersonSize), smith(2));
    EXPECT_EQ(persons.substr(kPersonSize, kPersonSize), std::string(kPersonSize, '\0'));
    EXPECT_EQ(persons.substr(2 * kPersonSize + 6, 5), "BROWN");
  }
}

}  // namespace
