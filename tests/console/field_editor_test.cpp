/*
 * Types scripted keys into a field on the screen and checks the text stored in the caller's
 * buffer, the key that ended the edit, the redrawn field and the bells. The editor starts from
 * what the screen shows, not from the buffer, so each edit is preceded by writing text at the
 * field's place. Two parameterised suites cover single keys and full fields; the separate tests
 * cover pastes, colours, code page 437 letters, windows and the lower-level calls edit_text and
 * read_screen_text.
 */
#include "console/field_editor.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "console/keys.h"
#include "console_fixture.h"

namespace {

using namespace key;

class FieldEditor : public ConsoleFixture {
 protected:
  static constexpr int kColumn = 10;
  static constexpr int kRow = 5;

  // Shows `text` at the field's place, as a form draws a value before editing.
  void show(const std::string& text) { con.write_at(kColumn, kRow, text); }
  // The last column is inclusive, hence the - 1: a width of 5 reads columns 10 to 14.
  std::string field_row(int width) const {
    return row_text(screen(), kRow, kColumn, kColumn + width - 1);
  }
};

// One edit: the width of the field is the length of shown, so trailing spaces there are part of
// the case. An empty result means the edit was abandoned with Esc.
struct EditCase {
  const char* name;
  const char* shown;
  std::vector<int> keys;
  const char* stored;
  std::optional<int> result;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name in messages in
  // place of a dump of its bytes.
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class EditKeys : public FieldEditor, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, StoresPaddedTextAndAnswersEndingKey) {
  const EditCase& c = GetParam();
  const int width = static_cast<int>(std::strlen(c.shown));
  show(c.shown);
  script(c.keys);
  std::array<char, 16> buffer{};
  // The buffer differs from the screen on purpose: Esc has to bring back "old", padded to the
  // width, both in the buffer and on the screen, while the other keys overwrite it with the edited
  // text.
  std::strcpy(buffer.data(), "old");

  // The span has one byte more than the field is wide, for the terminating NUL.
  EXPECT_EQ(edit_field(con, kColumn, kRow, width, std::span(buffer.data(), width + 1)), c.result);
  EXPECT_STREQ(buffer.data(), c.stored);
  EXPECT_EQ(field_row(width), c.stored);
  EXPECT_TRUE(term.script_done());
}

// Typing inserts, so trailing blanks are used up from the right. In F3RestoresStartingText "zz"
// gives "zzabc", Del "zzbc ", Ctrl-End "zz   ", and F3 puts back "abc  " and ends the edit.
// IgnoredKeys checks only the text: 200 is 0xC8, a line-drawing character that a later test shows
// ringing the bell.
const EditCase kEditCases[] = {
    {"EnterKeepsShownText", "abc  ", keys({kEnter}), "abc  ", kEnter},
    {"Tab", "abc  ", keys({kTab}), "abc  ", kTab},
    {"ShiftTab", "abc  ", keys({kShiftTab}), "abc  ", kShiftTab},
    {"CtrlEnter", "abc  ", keys({kCtrlEnter}), "abc  ", kCtrlEnter},
    {"Up", "abc  ", keys({kUp}), "abc  ", kUp},
    {"Down", "abc  ", keys({kDown}), "abc  ", kDown},
    {"F7", "abc  ", keys({kF7}), "abc  ", kF7},
    {"PgUp", "abc  ", keys({kPgUp}), "abc  ", kPgUp},
    {"PgDn", "abc  ", keys({kPgDn}), "abc  ", kPgDn},
    {"TypingInsertsAtCursor", "abc  ", keys({"x", kEnter}), "xabc ", kEnter},
    {"DigitBeforeTwelve", "12   ", keys({"3", kEnter}), "312  ", kEnter},
    {"EndStopsAfterLastNonSpace", "abc  ", keys({kEnd, "d", kEnter}), "abcd ", kEnter},
    {"EndOnBlankFieldStaysAtStart", "     ", keys({kEnd, "z", kEnter}), "z    ", kEnter},
    {"BackspaceAtStartDoesNothing", "abc  ", keys({kBackspace, kEnter}), "abc  ", kEnter},
    {"BackspaceRemovesLeft", "abc  ", keys({kRight, kRight, kBackspace, kEnter}), "ac   ", kEnter},
    {"DelRemovesUnderCursor", "abc  ", keys({kRight, kDel, kEnter}), "ac   ", kEnter},
    {"DelAtEndDoesNothing", "ab", keys({kRight, kRight, kDel, kEnter}), "ab", kEnter},
    {"CtrlEndCutsToEnd", "abc  ", keys({kRight, kCtrlEnd, kEnter}), "a    ", kEnter},
    {"CtrlDelClearsField", "abc  ", keys({kRight, kCtrlDel, kEnter}), "     ", kEnter},
    {"LeftAtStartDoesNothing", "abc  ", keys({kLeft, "x", kEnter}), "xabc ", kEnter},
    {"LeftMovesBack", "abc  ", keys({kRight, kRight, kLeft, "x", kEnter}), "axbc ", kEnter},
    {"RightPastEndDoesNothing", "ab", keys({kRight, kRight, kRight, kBackspace, kEnter}), "a ",
     kEnter},
    {"HomeGoesToStart", "abc  ", keys({kEnd, kHome, "x", kEnter}), "xabc ", kEnter},
    {"F3RestoresStartingText", "abc  ", keys({"zz", kDel, kCtrlEnd, kF3}), "abc  ", kF3},
    {"EscKeepsBufferPadded", "abc  ", keys({"zz", kEsc}), "old  ", std::nullopt},
    {"IgnoredKeys", "abc  ", keys({kIns, 200, 31, 127, kF1, kEnter}), "abc  ", kEnter},
    {"TildeAndSpaceAreCharacters", "ab  ", keys({"~ ", kEnter}), "~ ab", kEnter},
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Keys, EditKeys, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here bells counts the refused keys; the Enter that ends the edit is added by the test and is not
// listed in keys.
struct RefusalCase {
  const char* name;
  const char* shown;
  std::vector<int> keys;
  const char* stored;
  int bells;

  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class FullField : public FieldEditor, public ::testing::WithParamInterface<RefusalCase> {};

// Keys typed one at a time: each one a full field refuses rings the bell.
TEST_P(FullField, RefusesWhatItCannotHoldAndKeepsItsText) {
  const RefusalCase& c = GetParam();
  const int width = static_cast<int>(std::strlen(c.shown));
  show(c.shown);
  script(then(c.keys, {kEnter}));
  std::array<char, 16> buffer{};

  EXPECT_EQ(edit_field(con, kColumn, kRow, width, std::span(buffer.data(), width + 1)), kEnter);
  EXPECT_STREQ(buffer.data(), c.stored);
  EXPECT_EQ(bells(), c.bells);
}

// A field is full when its last column is not a space. In ADeletionMakesRoomAgain the first x is
// refused, Del turns "abcde" into "bcde ", and the second x then fits as "xbcde". In
// TheCursorStaysWhereItWas the Backspace removes a, which shows that the refused x did not move
// the cursor.
const RefusalCase kRefusalCases[] = {
    {"TypedAfterTheLastCharacter", "NY", keys({kEnd, "A"}), "NY", 1},
    {"InsertedInTheMiddle", "abcde", keys({kRight, kRight, "x"}), "abcde", 1},
    {"InsertedAtTheStart", "abcde", keys({"x"}), "abcde", 1},
    {"EachRefusedKeyRings", "ab", keys({kEnd, "cd"}), "ab", 2},
    {"ATrailingSpaceMakesRoom", "abcd ", keys({"x"}), "xabcd", 0},
    {"WhatFitsIsKept", "ab   ", keys({kEnd, "cdefg"}), "abcde", 2},
    {"ADeletionMakesRoomAgain", "abcde", keys({"x", kDel, "x"}), "xbcde", 1},
    {"TheCursorStaysWhereItWas", "abcde", keys({kRight, "x", kBackspace}), "bcde ", 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, FullField, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste arrives as keys already waiting: what fits is kept, the rest is
// refused with one bell, and the keys after it still act.
TEST_F(FieldEditor, APasteLongerThanTheFieldRingsOnce) {
  show("     ");
  // The letters a to e fill the five columns. After the refused run Backspace takes off the e, z
  // goes into its place, y finds the field full again and Tab still ends the edit.
  term.type_ahead(keys({"abcdefgh", kForeignCharacter, "ij", kBackspace, "zy", kTab}));
  char buffer[6] = {};
  EXPECT_EQ(edit_field(con, kColumn, kRow, 5, buffer), kTab);
  EXPECT_STREQ(buffer, "abcdz");
  // One for f to j, one for the y after the Backspace's room was used.
  EXPECT_EQ(bells(), 2);
  EXPECT_TRUE(term.script_done());
}

TEST_F(FieldEditor, FieldIsBoxColouredWhileEditedThenHighlighted) {
  show("abc  ");
  script(keys({"x", kEnter}));
  char buffer[6] = {};
  edit_field(con, kColumn, kRow, 5, buffer);

  // The last frame presented dates from before Enter was acted on, so it shows the field in edit
  // colours; con.screen() below already holds the state after the edit.
  const Screen& editing = term.last_screen();
  EXPECT_EQ(row_text(editing, kRow, kColumn, kColumn + 4), "xabc ");
  for (int col = kColumn; col < kColumn + 5; ++col) EXPECT_EQ(editing.cell(col, kRow).attr, 112);
  EXPECT_EQ(editing.cursor_column(), kColumn + 1);

  for (int col = kColumn; col < kColumn + 5; ++col) EXPECT_EQ(attr(col, kRow), 30);
  EXPECT_EQ(screen().attribute(), 31);
}

TEST_F(FieldEditor, CodePage437LettersAreTypedAsTheirBytes) {
  show("     ");
  script(keys({0x82, 0x81, 0xA4, 0xE1, 0xEA, kEnter}));
  char buffer[6] = {};
  edit_field(con, kColumn, kRow, 5, buffer);
  // The buffer keeps one code page 437 byte per letter, so five letters and the NUL fit in six
  // bytes, while row_text answers the same letters in UTF-8.
  EXPECT_STREQ(buffer, "\x82\x81\xa4\xe1\xea");
  EXPECT_EQ(field_row(5), "éüñßΩ");
  EXPECT_EQ(term.bells(), 0);
}

TEST_F(FieldEditor, ACharacterTheFieldCannotHoldRingsTheBell) {
  show("ab ");
  // A character code page 437 lacks, a line-drawing character, a letter.
  script(keys({kForeignCharacter, 0xC8, 0x82, kEnter}));
  char buffer[4] = {};
  edit_field(con, kColumn, kRow, 3, buffer);
  // The literal is split because a hexadecimal escape runs on as long as hex digits follow, and a
  // and b are hex digits.
  EXPECT_STREQ(buffer,
               "\x82"
               "ab");
  EXPECT_EQ(term.bells(), 2);
}

TEST_F(FieldEditor, CtrlDelThenEnterStoresWidthSpaces) {
  show("Smith");
  script(keys({kCtrlDel, kEnter}));
  char buffer[6] = "Smith";
  edit_field(con, kColumn, kRow, 5, buffer);
  EXPECT_STREQ(buffer, "     ");
}

TEST_F(FieldEditor, EscOnNeverWrittenBufferStoresSpaces) {
  // The empty buffer is the value Esc goes back to, so the "abc" on the screen gives way to three
  // spaces.
  show("abc");
  script(keys({kEsc}));
  char buffer[4] = {};
  EXPECT_EQ(edit_field(con, kColumn, kRow, 3, buffer), std::nullopt);
  EXPECT_STREQ(buffer, "   ");
  EXPECT_EQ(field_row(3), "   ");
}

TEST_F(FieldEditor, ColumnAndRowCountFromCurrentWindow) {
  // The window's top left is column 5, row 3, so its column 2, row 2 is screen column 5 + 2 - 1 =
  // 6 and row 3 + 2 - 1 = 4.
  con.screen().set_window({5, 3, 60, 10});
  con.write_at(2, 2, "xyz");
  script(keys({kEnd, "w", kTab}));
  char buffer[5] = {};
  EXPECT_EQ(edit_field(con, 2, 2, 4, buffer), kTab);
  EXPECT_STREQ(buffer, "xyzw");
  EXPECT_EQ(row_text(screen(), 4, 6, 9), "xyzw");
}

TEST_F(FieldEditor, EditTextLeavesBufferUnpadded) {
  show("ab   ");
  con.goto_xy(kColumn, kRow);
  script(keys({kEnd, kEnter}));
  // The question marks prove that edit_text writes its own terminator right after "ab", where
  // edit_field would have padded to the width.
  char buffer[6] = "?????";
  EXPECT_EQ(edit_text(con, buffer, 5), kEnter);
  EXPECT_STREQ(buffer, "ab");
}

TEST_F(FieldEditor, ReadScreenTextCopiesCharactersAtCursor) {
  show("census");
  con.goto_xy(kColumn + 1, kRow);
  // Left uninitialised: four characters and a terminator must all come from the call.
  char buffer[5];
  read_screen_text(con, buffer, 4);
  EXPECT_STREQ(buffer, "ensu");
}

TEST(MakeField, HoldsItsArguments) {
  char buffer[9];
  const FieldDesc field = make_field(3, 4, 8, buffer);
  EXPECT_EQ(field.column, 3);
  EXPECT_EQ(field.row, 4);
  EXPECT_EQ(field.width, 8);
  // The descriptor refers to the caller's array and holds no copy, so the array has to outlive it.
  EXPECT_EQ(field.buffer.data(), buffer);
}

}  // namespace
