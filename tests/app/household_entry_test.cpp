/*
 * Runs the household form on scripted keys and compares what it leaves behind: the bytes in the
 * person file, the header's slot, the person count and the screen. Two table-driven suites cover
 * storing a full household of each year and moving between fields; the single tests after them
 * take up numbering, tidying, counts, ESC and the look of the form. gtest builds a new fixture for
 * each test, so the person file starts empty and a first household is record 1 unless others were
 * put there before. A script run by enter must end the form, while enter_until_waiting expects the
 * keys to run out inside it.
 */
#include "app/household_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "household_fixture.h"

namespace {

using namespace key;

// The parentheses matter: with braces the initializer-list constructor would be chosen instead of
// the one that takes a count and a value.
std::vector<int> repeat(int key, int times) {
  return std::vector<int>(static_cast<std::size_t>(times), key);
}

// What is typed into field n of the full household of a year.
std::string typed_into(int year, int n) {
  switch (kind_of(year, n)) {
    case FieldKind::surname:
      return "smith";
    case FieldKind::other_names:
      return "  john  adam";
    case FieldKind::text:
      // Only the text at field 52 is a list of names; the other text fields take ages.
      return n == 52 ? "Jno. Smith, Wm. Brown" : "81, 77";
    case FieldKind::count:
      break;
  }
  // Gives 1 to 89: field 2 gets 23, field 9 gets 1, field 10 gets 12. No count is zero, so a field
  // that was not stored shows up, and neighbours differ, so swapped offsets do too. The values
  // repeat every nine fields.
  return std::to_string(n * 11 % 99 + 1);
}

// The field count is written out in the table rather than read from the schedule. The test types
// that many fields and puts F7 on the last, so a wrong number would end the script on the wrong
// field.
struct TypedYear {
  const HouseholdSchedule* schedule;
  int year;
  int fields;
};

// The fixture derives from plain ::testing::Test, so the parameter has to come from
// WithParamInterface.
class TypeEveryField : public HouseholdFixture, public ::testing::WithParamInterface<TypedYear> {};

// Every field typed in entry order with TAB between them, F7 on the last:
// the record holds each value at its own offset and nothing else.
TEST_P(TypeEveryField, StoresEachValueAtItsOffset) {
  const TypedYear& y = GetParam();
  // Two records of another page come first, so the household has to be appended as record 3.
  fill_person_file(2);
  std::vector<int> script;
  for (int n = 0; n < y.fields; ++n) {
    const std::string text = typed_into(y.year, n);
    script = then(script, keys({text, n + 1 < y.fields ? kTab : kF7}));
  }
  enter(*y.schedule, script);

  // Starts from zeros, so a byte that the steps below do not set must be zero in the file as well.
  std::string want(kRecordSize, '\0');
  // The header number takes bytes 4 and 5, low byte first; 7 fits in the low one.
  want[4] = static_cast<char>(kHeaderNo);
  // The padded text is one byte longer than its width because of the closing NUL: 20 + 1 = 21
  // here. Each replacement has to be as long as the bytes it replaces, or everything behind it
  // would shift.
  want.replace(6, 21, padded("SMITH", 20));
  want.replace(27, 5, std::string("S530") + '\0');
  // Typed as "  john  adam": the leading blanks go, each word gets a capital, and the two blanks
  // between the words stay.
  want.replace(32, 16, padded("John  Adam", 15));
  // Fields 0 and 1 are the names, which the form changes before storing; they are set above.
  for (int n = 2; n < y.fields; ++n) {
    const auto at = static_cast<std::size_t>(offset_of(y.year, n));
    if (kind_of(y.year, n) == FieldKind::count) {
      want[at] = static_cast<char>(std::stoi(typed_into(y.year, n)));
    } else {
      const std::size_t width = static_cast<std::size_t>(width_of(y.year, n));
      want.replace(at, width + 1, padded(typed_into(y.year, n), width));
    }
  }
  EXPECT_EQ(record_bytes(3), want);
  EXPECT_EQ(header.person_slots[0], 3u);
  EXPECT_EQ(db.person_count, 3u);
  EXPECT_EQ(records_in_file(), 3u);
  // No key may be left over: the form has to end on the F7 that closes the script, not earlier.
  EXPECT_TRUE(term.script_done());
}

INSTANTIATE_TEST_SUITE_P(
    HouseholdEntry, TypeEveryField,
    ::testing::Values(TypedYear{&kSchedule1790, 1790, 7}, TypedYear{&kSchedule1800, 1800, 14},
                      TypedYear{&kSchedule1810, 1810, 14}, TypedYear{&kSchedule1820, 1820, 34},
                      TypedYear{&kSchedule1830, 1830, 62}, TypedYear{&kSchedule1840, 1840, 72}),
    [](const auto& info) { return std::to_string(info.param.year); });

// Keys that move the cursor, then 9 typed where it has come to and F7.
struct Move {
  // Becomes the end of the gtest name, so it must be unique and made of letters and digits; hence
  // the year at the end of some names.
  const char* name;
  const HouseholdSchedule* schedule;
  std::vector<int> keys;
  int field;   // the field edited after the keys
  int column;  // its screen place
  int screen_row;
  int view_row;  // the page row on screen row 8
};

class Moves : public HouseholdFixture, public ::testing::WithParamInterface<Move> {};

// The 9 is a probe: the one field that holds it in the record is where the moves led.
TEST_P(Moves, LeadToTheFieldAndShowItsSection) {
  const Move& m = GetParam();
  const int year = m.schedule->year;
  enter(*m.schedule, then(m.keys, keys({"9", kF7})));

  const std::string record = record_bytes(1);
  ASSERT_EQ(record.size(), kRecordSize);
  for (int n = 0; n < static_cast<int>(m.schedule->fields.size()); ++n) {
    const auto at = static_cast<std::size_t>(offset_of(year, n));
    if (n == m.field) {
      // The surname keeps the character '9', a count the number 9. A row of the table must
      // therefore not end on another text field, such as field 52 of 1840.
      EXPECT_EQ(record[at], n == 0 ? '9' : '\x09') << "field " << n;
    } else if (kind_of(year, n) == FieldKind::count) {
      // Text fields are left out because passing through one can fill it with blanks.
      EXPECT_EQ(record[at], '\0') << "field " << n;
    }
  }
  EXPECT_EQ(screen_row(m.screen_row, m.column, m.column), "9");
  EXPECT_EQ(page.view_row, m.view_row);
}

// Sections begin at fields 0 and 13 in 1820, at 0, 28, 52 and 58 in 1830, and at 0, 28, 52 and 62
// in 1840. PgDn and PgUp go round these starts wherever in a section the cursor is. Down adds 13
// to a males' field: 7 goes to 20, and 14 to 27. A page row p is on screen row p - view_row + 8.
const Move kMoves[] = {
    {"TabAfterTheLastFieldIsTheSurname", &kSchedule1790, repeat(kTab, 7), 0, 17, 8, 1},
    {"ShiftTabOnTheSurnameIsTheLastField", &kSchedule1790, {kShiftTab}, 6, 49, 14, 1},
    {"OtherKeysStayInTheField", &kSchedule1790,
     then(repeat(kTab, 2), {kPgDn, kUp, kDown, kPgUp, kEsc, kCtrlEnter}), 2, 18, 14, 1},
    {"ShiftTabOnTheSurnameIsSlaves", &kSchedule1800, {kShiftTab}, 13, 62, 13, 1},
    {"PgDnOnlyInFormsOfSections", &kSchedule1800, then({kTab, kTab}, {kPgDn}), 2, 10, 13, 1},
    {"PgDnGoesToTheForeigners", &kSchedule1820, then(repeat(kTab, 5), {kPgDn}), 13, 36, 8, 10},
    {"PgDnTwiceComesBackToTheSurname", &kSchedule1820, then(repeat(kTab, 5), {kPgDn, kPgDn}), 0, 17,
     8, 1},
    {"PgUpGoesToTheForeignersToo", &kSchedule1820, then(repeat(kTab, 5), {kPgUp}), 13, 36, 8, 10},
    {"PgUpTwiceComesBackToTheSurname", &kSchedule1820, then(repeat(kTab, 5), {kPgUp, kPgUp}), 0, 17,
     8, 1},
    {"TabOffTheFemalesShowsSectionTwo", &kSchedule1820, repeat(kTab, 13), 13, 36, 8, 10},
    {"ShiftTabBackShowsSectionOne", &kSchedule1820, then(repeat(kTab, 13), {kShiftTab}), 12, 53, 12,
     1},
    {"ShiftTabOnTheSurnameIsAllOtherPersons", &kSchedule1820, {kShiftTab}, 33, 69, 17, 10},
    {"TabAfterAllOtherPersonsIsTheSurname", &kSchedule1820, repeat(kTab, 34), 0, 17, 8, 1},
    {"DownWithoutStackedRowsStays", &kSchedule1820, then(repeat(kTab, 2), {kDown}), 2, 17, 12, 1},
    {"DownGoesToTheFemalesOfTheBand", &kSchedule1830, then(repeat(kTab, 7), {kDown}), 20, 36, 18,
     1},
    {"UpGoesBackToTheMales", &kSchedule1830, then(repeat(kTab, 7), {kDown, kUp}), 7, 36, 13, 1},
    {"DownOnAFemaleFieldStays", &kSchedule1830, then(repeat(kTab, 20), {kDown}), 20, 36, 18, 1},
    {"UpOnTheFirstSlaveFieldStays", &kSchedule1830, then(repeat(kTab, 28), {kUp}), 28, 3, 13, 14},
    {"DownInSectionTwoStays", &kSchedule1830, {kPgDn, kDown}, 28, 3, 13, 14},
    {"TabOffTheFemalesShowsTheSlaves", &kSchedule1830, repeat(kTab, 28), 28, 3, 13, 14},
    {"ShiftTabFromTheSlavesShowsTheFemales", &kSchedule1830, then(repeat(kTab, 28), {kShiftTab}),
     27, 57, 18, 1},
    {"TabIntoSectionThree", &kSchedule1830, repeat(kTab, 52), 52, 35, 11, 21},
    {"TabIntoSectionFour", &kSchedule1830, repeat(kTab, 58), 58, 59, 16, 26},
    {"TabAfterTheLastFieldIsTheSurname1830", &kSchedule1830, repeat(kTab, 62), 0, 17, 8, 1},
    {"ShiftTabOnTheSurnameIsTheLastBlind", &kSchedule1830, {kShiftTab}, 61, 22, 19, 26},
    {"ShiftTabOutOfSectionThree", &kSchedule1830, {kPgDn, kPgDn, kShiftTab}, 51, 76, 13, 14},
    {"ShiftTabOutOfSectionFour", &kSchedule1830, {kPgUp, kShiftTab}, 57, 44, 18, 21},
    {"PgDnOnce", &kSchedule1830, {kPgDn}, 28, 3, 13, 14},
    {"PgDnTwice", &kSchedule1830, repeat(kPgDn, 2), 52, 35, 11, 21},
    {"PgDnThrice", &kSchedule1830, repeat(kPgDn, 3), 58, 59, 16, 26},
    {"PgDnRoundTheRing", &kSchedule1830, repeat(kPgDn, 4), 0, 17, 8, 1},
    {"PgUpOnTheSurnameIsSectionFour", &kSchedule1830, {kPgUp}, 58, 59, 16, 26},
    {"PgUpTwice", &kSchedule1830, repeat(kPgUp, 2), 52, 35, 11, 21},
    {"PgUpThrice", &kSchedule1830, repeat(kPgUp, 3), 28, 3, 13, 14},
    {"PgUpRoundTheRing", &kSchedule1830, repeat(kPgUp, 4), 0, 17, 8, 1},
    {"PgDnFromSectionThreeIsTheDeafAndDumb",
     &kSchedule1840,
     {kPgDn, kPgDn, kTab, kPgDn},
     62,
     33,
     9,
     32},
    {"ShiftTabOutOfSectionFour1840", &kSchedule1840, then(repeat(kPgDn, 3), {kShiftTab}), 61, 40,
     17, 21},
    {"ShiftTabOnTheSurnameIsTheLastField1840", &kSchedule1840, {kShiftTab}, 71, 35, 18, 32},
    {"PgUpOnTheSurnameIsSectionFour1840", &kSchedule1840, {kPgUp}, 62, 33, 9, 32},
    {"PgDnRoundTheRing1840", &kSchedule1840, repeat(kPgDn, 4), 0, 17, 8, 1},
    {"PgDnOnceIsTheFreeColoured", &kSchedule1840, {kPgDn}, 28, 3, 13, 14},
    {"TabIntoSectionThreeCounts", &kSchedule1840, repeat(kTab, 54), 54, 35, 12, 21},
    {"TabIntoSectionFour1840", &kSchedule1840, repeat(kTab, 62), 62, 33, 9, 32},
    {"TabAfterTheLastFieldIsTheSurname1840", &kSchedule1840, repeat(kTab, 72), 0, 17, 8, 1},
    {"DownFromTheLastMalesBand", &kSchedule1840, then(repeat(kTab, 14), {kDown}), 27, 57, 18, 1},
};

INSTANTIATE_TEST_SUITE_P(HouseholdEntry, Moves, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

class HouseholdEntry : public HouseholdFixture {};

// The slot and the count follow the record: a household that is still
// being typed (or never reaches the file) is named by no slot.
TEST_F(HouseholdEntry, NewHouseholdIsNumberedOnlyOnceWritten) {
  fill_person_file(5);
  // With no keys at all the form is already open and waiting in its first field.
  enter_until_waiting(kSchedule1790, {});
  EXPECT_EQ(header.person_slots[0], 0u);
  EXPECT_EQ(db.person_count, 5u);
  EXPECT_EQ(records_in_file(), 5u);
}

TEST_F(HouseholdEntry, NewHouseholdIsAppendedOnF7) {
  fill_person_file(5);
  enter(kSchedule1790, keys({"smith", kF7}));
  EXPECT_EQ(header.person_slots[0], 6u);
  EXPECT_EQ(db.person_count, 6u);
  ASSERT_EQ(records_in_file(), 6u);
  const std::string record = record_bytes(6);
  // The length is given because the literal holds NULs, at the first of which the string would
  // otherwise end.
  EXPECT_EQ(record.substr(0, 6), std::string("\0\0\0\0\x07\0", 6));
  EXPECT_EQ(record.substr(6, 26), padded("SMITH", 20) + "S530" + '\0');
  // The other names are zeros, not blanks, because F7 came before their field was entered.
  EXPECT_EQ(record.substr(32), std::string(kRecordSize - 32, '\0'));
}

// Record numbers are 32 bits: a full person file takes no new household,
// and the header keeps its empty slot rather than a wrapped number 0.
TEST_F(HouseholdEntry, AFullPersonFileTakesNoNewHousehold) {
  // One more would wrap to 0, the value that marks an empty slot. Only the count in memory is set,
  // so the file itself stays empty.
  db.person_count = 0xFFFFFFFFu;
  enter_until_waiting(kSchedule1790, {});
  EXPECT_EQ(screen_row(11, 16, 49), "The person file is full: new entri");
  EXPECT_EQ(term.bells(), 1);
  // One key closes the message and ends the call; had the form opened after it, the script would
  // run out and throw.
  enter(kSchedule1790, {'x'});
  EXPECT_EQ(header.person_slots[0], 0u);
  EXPECT_EQ(db.person_count, 0xFFFFFFFFu);
  EXPECT_EQ(records_in_file(), 0u);
}

TEST_F(HouseholdEntry, F7AtOnceTidiesTheSurnameAndKeepsTheRest) {
  fill_person_file(2);
  PersonRecord household{};
  household.header_no = kHeaderNo;
  // Stored untidy and without a code, so that F7 alone has something to put right.
  std::copy_n("  lee", 5, household.surname);
  std::copy_n("Mary", 4, household.other_names);
  household.details[0] = 12;
  household.details[1] = 3;
  // The details start at byte 48 of the record, so this is byte 100.
  household.details[100 - 48] = 5;  // beyond what 1790 uses
  store_household(household);
  std::string want = record_bytes(3);

  enter(kSchedule1790, {kF7});

  // Surname and code are the only bytes that may change; "Mary" stays unpadded because its field
  // is not entered.
  want.replace(6, 26, padded("LEE", 20) + "L000" + '\0');
  EXPECT_EQ(record_bytes(3), want);
  EXPECT_EQ(header.person_slots[0], 3u);
  EXPECT_EQ(db.person_count, 3u);
  EXPECT_EQ(records_in_file(), 3u);
}

// The males of 16 and upward of 1790 (field 2, byte 48), typed over a blank
// count.
struct CountCase {
  const char* typed;
  int stored;
};

TEST_F(HouseholdEntry, CountsAreTheNumberTypedAndNeverNegative) {
  // Reading stops at the first character that is not part of a number: "4x" gives 4, and "x" or a
  // lone "-" gives 0. A leading blank or plus is accepted, and "-5" becomes 0.
  const CountCase cases[] = {{"7", 7}, {"12", 12}, {"99", 99}, {" 3", 3}, {"+4", 4},
                             {"x", 0}, {"-5", 0},  {"-", 0},   {"4x", 4}};
  std::uint32_t record = 0;
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Empties slot 0 so that each case makes a new household; otherwise the second case would edit
    // the first one's record, with its count no longer blank.
    header = HeaderRecord{};
    enter(kSchedule1790, keys({kTab, kTab, c.typed, kF7}));
    record = header.person_slots[0];
    EXPECT_EQ(static_cast<int>(record_bytes(record)[48]), c.stored);
  }
}

TEST_F(HouseholdEntry, EscInACountKeepsItsStoredValue) {
  PersonRecord household{};
  household.header_no = kHeaderNo;
  household.details[0] = 12;
  store_household(household);
  // ESC undoes the typing in this field and leaves the form open, so F7 is still needed to save.
  enter(kSchedule1790, keys({kTab, kTab, "5", kEsc, kF7}));
  EXPECT_EQ(record_bytes(1)[48], 12);
  EXPECT_EQ(screen_row(14, 17, 20), "│12│");
}

TEST_F(HouseholdEntry, EscInANewCountLeavesItZero) {
  enter(kSchedule1790, keys({kTab, kTab, "5", kEsc, kF7}));
  EXPECT_EQ(record_bytes(1)[48], 0);
}

TEST_F(HouseholdEntry, PassingFieldsKeepsTheirValues) {
  PersonRecord household{};
  household.header_no = kHeaderNo;
  // The names and the code are already as the form would store them, so tidying has nothing to
  // change.
  set_text(household.surname, "JONES");
  std::copy_n("J520", 4, household.soundex);
  set_text(household.other_names, "Ann");
  household.details[0] = 12;
  household.details[1] = 3;
  household.details[4] = 40;
  store_household(household);
  const std::string stored = record_bytes(1);
  // Seven TABs go through all seven fields and back to the surname; three Shift-TABs then go back
  // over fields 6, 5 and 4.
  enter(kSchedule1790, then(then(repeat(kTab, 7), repeat(kShiftTab, 3)), {kF7}));
  EXPECT_EQ(record_bytes(1), stored);
}

TEST_F(HouseholdEntry, ScreenOfTheForm) {
  // Fills the row beforehand to show how far the form clears it: columns 2 to 79, leaving columns
  // 1 and 80.
  con.write_at(1, 7, std::string(80, 'x'));
  enter_until_waiting(kSchedule1790, repeat(kTab, 2));
  EXPECT_EQ(screen_row(7, 1, 80), "x" + std::string(78, ' ') + "x");
  EXPECT_EQ(screen_row(25, 1, 80), std::string(kSchedule1790.status_line) + "  ");
  // The caption is centred in the 78 columns: 30 + 18 + 30.
  EXPECT_EQ(screen_row(6, 2, 79),
            std::string(30, ' ') + "MALES 16 & UPWARDS" + std::string(30, ' '));
  EXPECT_EQ(con.screen().cell(2, 6).attr, con.colours().box);
}

TEST_F(HouseholdEntry, AFieldWithoutCaptionShowsAnEmptyBar) {
  // Field 14 has no caption, yet the bar keeps its colour.
  enter_until_waiting(kSchedule1820, repeat(kTab, 14));
  EXPECT_EQ(screen_row(6, 2, 79), std::string(78, ' '));
  EXPECT_EQ(con.screen().cell(40, 6).attr, con.colours().box);
  EXPECT_EQ(screen_row(25, 1, 80), std::string(kSchedule1820.status_line) + "  ");
}

TEST_F(HouseholdEntry, LongCaptionIsShownInCapitals) {
  enter_until_waiting(kSchedule1820, {kShiftTab});
  const std::string label = "ALL OTHER PERSONS EXCEPT INDIANS NOT TAXED";
  EXPECT_EQ(screen_row(6, 2, 79), std::string(18, ' ') + label + std::string(18, ' '));
}

// What was typed in one section is shown again when the user comes back.
TEST_F(HouseholdEntry, ASectionKeepsWhatWasTypedInIt) {
  // 1820 has two sections, so the second PgDn leads back to the first and the third returns to the
  // 7.
  enter_until_waiting(kSchedule1820, {kPgDn, '7', kPgDn, kPgDn});
  EXPECT_EQ(page.view_row, 10);
  EXPECT_EQ(screen_row(8, 11, 38), "Foreign Not Naturalized [7 ]");
}

TEST_F(HouseholdEntry, ACountIsKeptAcrossTabsBetweenSections) {
  // Field 12 is the last of section one: TAB shows section two and Shift-TAB brings section one
  // back before F7.
  enter(kSchedule1820, then(repeat(kTab, 12), keys({"7", kTab, kShiftTab, kF7})));
  EXPECT_EQ(record_bytes(1)[58], 7);
  EXPECT_EQ(page.view_row, 1);
}

TEST_F(HouseholdEntry, PensionersNamesAreStoredAsTyped) {
  enter(kSchedule1840, keys({kPgDn, kPgDn, "Jno. Smith, Wm. Brown", kF7}));
  // Unlike the names of the household, this text is stored without any change of capitals: 35
  // characters and a NUL.
  EXPECT_EQ(record_bytes(1).substr(98, 36), padded("Jno. Smith, Wm. Brown", 35));
  EXPECT_EQ(screen_row(10, 6, 49), "Names:  Jno. Smith, Wm. Brown" + std::string(15, ' '));
  EXPECT_EQ(page.view_row, 21);
}

}  // namespace
