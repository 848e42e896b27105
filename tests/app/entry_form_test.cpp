#include "app/entry_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "console/grid_view.h"
#include "console/keys.h"
#include "page_fixture.h"
#include "schedules/population/person_row.h"
#include "store/text_field.h"
#include "support/scripted_terminal.h"

namespace {

// What the user sees each time the form waits for a key.
struct Seen {
  Screen screen;
  int bells;
  int cursor_column() const { return screen.cursor_column(); }
  int cursor_row() const { return screen.cursor_row(); }
  std::string strip() const { return row_text(screen, 7, 2, 79); }
  std::string row(int r) const { return row_text(screen, r, 2, 79); }
};

class RecordingTerminal : public ScriptedTerminal {
 public:
  int read_key() override {
    seen.push_back({last_screen(), bells()});
    return ScriptedTerminal::read_key();
  }
  std::vector<Seen> seen;
};

class EntryFormTest : public testing::Test {
 protected:
  void SetUp() override { create_grid_page(con_, grid_); }

  // Opens the form on the page and types the script, which must end it.
  void enter(const PopulationSchedule& s, const std::vector<int>& script) {
    terminal_.add_keys(script);
    enter_persons(con_, store_.db(), view_, grid_, s, TestDatabase::kPageNo, header_);
    EXPECT_TRUE(terminal_.script_done()) << terminal_.keys_left() << " keys left";
  }
  void add(const std::vector<PersonRecord>& persons) { store_.add_page_persons(header_, persons); }
  PersonRecord stored(std::size_t slot) const {
    return store_.person(header_.person_slots.at(slot));
  }
  const std::vector<Seen>& seen() const { return terminal_.seen; }

  RecordingTerminal terminal_;
  Console con_{terminal_};
  GridPage grid_;
  Rect view_ = kPageView;
  TestDatabase store_;
  HeaderRecord header_{};
};

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

TEST_F(EntryFormTest, EmptyPageOpensBlankAndF7WritesNothing) {
  enter(kSchedule1850, keys({key::kF7}));
  ASSERT_EQ(seen().size(), 1u);
  const Seen& first = seen()[0];
  EXPECT_EQ(first.strip(), std::string(kSchedule1850.column_strip.substr(0, 78)));
  EXPECT_EQ(first.row(6), padded(std::string(35, ' ') + "LASTNAME", 78));
  for (int r = 8; r <= 19; ++r) EXPECT_EQ(first.row(r), std::string(78, ' ')) << r;
  EXPECT_EQ(row_text(first.screen, 25).substr(0, 16), "F7 when finished");
  EXPECT_EQ(first.cursor_column(), 2);
  EXPECT_EQ(first.cursor_row(), 8);

  EXPECT_TRUE(store_.person_file().empty());
  EXPECT_EQ(store_.db().person_count, 0u);
  for (const std::uint32_t slot : header_.person_slots) EXPECT_EQ(slot, 0u);
}

TEST_F(EntryFormTest, PersonTypedOnTheThirdRowBecomesTheFirstEntry) {
  HeaderRecord other_page{};
  store_.add_page_persons(other_page, {PersonRecord{}, PersonRecord{}});
  enter(kSchedule1850, keys({key::kDown, key::kDown, "jones", key::kTab, "ann", key::kF7}));
  EXPECT_EQ(seen()[2].cursor_row(), 10);
  EXPECT_EQ(header_.person_slots[0], 3u);
  EXPECT_EQ(header_.person_slots[1], 0u);
  EXPECT_EQ(store_.db().person_count, 3u);
  const PersonRecord p = store_.person(3);
  EXPECT_EQ(p.header_no, 2);
  EXPECT_EQ(std::string(p.surname, 21), padded("JONES", 20) + '\0');
  EXPECT_EQ(std::string(p.soundex, 5), std::string("J520") + '\0');
  EXPECT_EQ(std::string(p.other_names, 16), padded("Ann", 15) + '\0');
}

// Texts are stored as the census is read: names cleaned up, the age
// without its trailing spaces, so that it shows right-aligned.
TEST_F(EntryFormTest, FinishingCleansNamesAndAge) {
  enter(kSchedule1850,
        keys({"  smith", key::kTab, "mary ann", key::kTab, "25", key::kTab, "f", key::kF7}));
  const PersonRecord p = stored(0);
  EXPECT_EQ(std::string(p.surname, 21), padded("SMITH", 20) + '\0');
  EXPECT_EQ(std::string(p.other_names, 16), padded("Mary Ann", 15) + '\0');
  // Trimmed in place: the NUL moves up, the spaces after it stay.
  EXPECT_EQ(column_bytes(kSchedule1850, p, 'C'), std::string("25\0  \0", 6));
  EXPECT_EQ(column_bytes(kSchedule1850, p, 'D'), std::string("F\0", 2));
  EXPECT_EQ(row_image(kSchedule1850, p, ' ').substr(37, 5), "   25");
}

// What the next test types into a column of this width: lower case after
// a leading space, short enough to stay whole.
std::string typed_text(int width) {
  return width == 1 ? "x" : width == 2 ? " x" : " ab";
}

// Every column of one entry typed, in every year: each column comes out as
// its finishing rule says, and the bytes after the year's last column stay
// zero.
TEST_F(EntryFormTest, FinishingRulesOfEveryYear) {
  for (const PopulationSchedule* s :
       {&kSchedule1850, &kSchedule1860, &kSchedule1870, &kSchedule1880, &kSchedule1900,
        &kSchedule1910, &kSchedule1920}) {
    SCOPED_TRACE(s->year);
    header_ = HeaderRecord{};
    std::vector<int> script;
    for (const PopulationColumn& c : s->columns) {
      const std::string typed = typed_text(c.width);
      const std::vector<int> column = keys({std::string_view(typed), key::kTab});
      script.insert(script.end(), column.begin(), column.end());
    }
    script.back() = key::kF7;
    enter(*s, script);
    const PersonRecord p = stored(0);
    for (const PopulationColumn& c : s->columns) {
      const auto width = static_cast<std::size_t>(c.width);
      std::string want = padded(typed_text(c.width), width);
      switch (c.finish) {
        case ColumnFinish::none:
          break;
        case ColumnFinish::surname:
          want = padded("AB", width);
          break;
        case ColumnFinish::words:
          want = padded("Ab", width);
          break;
        case ColumnFinish::age:
          want[typed_text(c.width).size()] = '\0';
          break;
        case ColumnFinish::upper_case:
          for (char& ch : want)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
          break;
      }
      want.resize(width + 1, '\0');
      EXPECT_EQ(column_bytes(*s, p, c.letter), want) << c.letter;
    }
    const PersonBytes bytes = encode_person(p);
    for (std::size_t i = static_cast<std::size_t>(used_length(*s)); i < bytes.size(); ++i) {
      EXPECT_EQ(bytes[i], 0) << "byte " << i;
    }
  }
}

TEST_F(EntryFormTest, BlankSurnameRepeatsTheOneAbove) {
  enter(kSchedule1880, keys({"baker", key::kTab, "thomas", key::kCtrlEnter, key::kTab, "ellen",
                             key::kCtrlEnter, key::kDown, key::kTab, "sarah", key::kF7}));
  EXPECT_EQ(entry_count(header_), 3u);
  for (std::size_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(field_text(stored(slot).surname), padded("BAKER", 20));
    EXPECT_EQ(std::string(stored(slot).soundex), "B260");
  }
  EXPECT_EQ(field_text(stored(1).other_names), padded("Ellen", 15));
  EXPECT_EQ(field_text(stored(2).other_names), padded("Sarah", 15));
}

TEST_F(EntryFormTest, FirstNewEntryWithoutSurnameKeepsItEmpty) {
  enter(kSchedule1850, keys({key::kTab, "john", key::kF7}));
  ASSERT_EQ(entry_count(header_), 1u);
  EXPECT_EQ(field_text(stored(0).surname), "");
  EXPECT_EQ(field_text(stored(0).other_names), padded("John", 15));
}

// Ctrl-Del clears the whole field being edited.
TEST_F(EntryFormTest, EntryWithBothNamesClearedLeavesThePage) {
  const PopulationSchedule& s = kSchedule1860;
  add({typed_person(s, {{'A', "ADAMS"}, {'B', "Ann"}}),
       typed_person(s, {{'A', "BROWN"}, {'B', "Bo"}}),
       typed_person(s, {{'A', "CLARK"}, {'B', "Cy"}})});
  enter(s, keys({key::kDown, key::kCtrlDel, key::kTab, key::kCtrlDel, key::kF7}));
  EXPECT_EQ(header_.person_slots[0], 1u);
  EXPECT_EQ(header_.person_slots[1], 3u);
  EXPECT_EQ(header_.person_slots[2], 0u);
  EXPECT_EQ(field_text(stored(1).surname), padded("CLARK", 20));
  EXPECT_EQ(stored(1).header_no, 2);
  // The removed record stays in the file, unchanged, named by no slot.
  EXPECT_EQ(store_.db().person_count, 3u);
  EXPECT_EQ(store_.person_file().size(), 3 * 170u);
  EXPECT_EQ(field_text(store_.person(2).surname), padded("BROWN", 20));
}

TEST_F(EntryFormTest, FirstEntryWithSurnameClearedGetsItBack) {
  const PopulationSchedule& s = kSchedule1850;
  add({typed_person(s, {{'A', "ADAMS"}, {'B', "Ann"}})});
  enter(s, keys({key::kCtrlDel, key::kF7}));
  EXPECT_EQ(header_.person_slots[0], 1u);
  EXPECT_EQ(field_text(stored(0).surname), padded("ADAMS", 20));
}

// Existing entries show on their rows at once; text typed before the view
// moves is still there after it, vertically and horizontally.
TEST_F(EntryFormTest, ScrollsAtTheTwelfthRowAndRingsAtTheLastEntry) {
  const PopulationSchedule& s = kSchedule1850;
  std::vector<PersonRecord> persons;
  for (char c = 'A'; c < 'A' + 13; ++c) {
    const std::string three(3, c);
    persons.push_back(typed_person(s, {{'A', three}, {'B', "X"}, {'F', three}}));
  }
  add(persons);
  // "new" in column A of the first entry, on to column F, then Down 23
  // times to the last entry and once more.
  std::vector<int> script = keys({"new", key::kTab, key::kTab, key::kTab, key::kTab, key::kTab});
  script.insert(script.end(), 24, key::kDown);
  const std::vector<int> rest = keys({key::kCtrlEnter, "zed", key::kTab, "last", key::kF7});
  script.insert(script.end(), rest.begin(), rest.end());
  enter(s, script);

  const Seen& opened = seen()[0];
  EXPECT_EQ(opened.row(8).substr(0, 3), "AAA");
  EXPECT_EQ(opened.row(19).substr(0, 3), "LLL");
  EXPECT_EQ(opened.row(19).substr(47, 3), "LLL");
  // Seen when the first Down is read: column F of entry 0, offset 12, so
  // column F shows from screen column 37.
  const std::size_t at_f = 8;
  EXPECT_EQ(seen()[at_f].cursor_column(), 37);
  EXPECT_EQ(seen()[at_f].row(8).substr(35, 3), "AAA");
  EXPECT_EQ(seen()[at_f + 11].cursor_row(), 19);
  EXPECT_EQ(seen()[at_f + 11].row(19).substr(35, 3), "LLL");
  // The twelfth Down scrolls the rows; the cursor stays on the last row.
  const Seen& scrolled = seen()[at_f + 12];
  EXPECT_EQ(scrolled.cursor_row(), 19);
  EXPECT_EQ(scrolled.row(8).substr(35, 3), "BBB");
  EXPECT_EQ(scrolled.row(19).substr(35, 3), "MMM");
  const Seen& last = seen()[at_f + 23];
  EXPECT_EQ(last.cursor_row(), 19);
  EXPECT_EQ(last.row(8).substr(35, 3), "MMM");
  EXPECT_EQ(last.bells, 0);
  // Down, then Ctrl-ENTER, on the last entry: the bell each time.
  EXPECT_EQ(seen()[at_f + 24].bells, 1);
  EXPECT_EQ(seen()[at_f + 24].cursor_row(), 19);
  EXPECT_EQ(seen()[at_f + 25].bells, 2);
  EXPECT_EQ(seen()[at_f + 25].cursor_column(), 2);

  EXPECT_EQ(field_text(stored(0).surname), padded("NEWAAA", 20));
  EXPECT_EQ(entry_count(header_), 14u);
  EXPECT_EQ(field_text(stored(13).surname), padded("ZED", 20));
  EXPECT_EQ(field_text(stored(13).other_names), padded("Last", 15));
}

TEST_F(EntryFormTest, EdgesRingTheBell) {
  const PopulationSchedule& s = kSchedule1850;
  std::vector<int> script = keys({key::kUp, key::kShiftTab});
  script.insert(script.end(), 23, key::kCtrlEnter);
  script.push_back(key::kShiftTab);  // to the last column of entry 22
  script.push_back(key::kDown);      // and down to entry 23, keeping the column
  script.push_back(key::kEnter);
  script.push_back(key::kF7);
  enter(s, script);
  ASSERT_EQ(seen().size(), 29u);
  EXPECT_EQ(seen()[1].bells, 1);  // Up on the first entry
  EXPECT_EQ(seen()[2].bells, 2);  // SHIFT-TAB in its column A
  EXPECT_EQ(seen()[2].cursor_column(), 2);
  EXPECT_EQ(seen()[2].cursor_row(), 8);
  EXPECT_EQ(seen()[25].cursor_row(), 19);          // entry 23
  EXPECT_EQ(seen()[26].cursor_column(), 85 - 12);  // column L of entry 22
  EXPECT_EQ(seen()[26].cursor_row(), 18);
  EXPECT_EQ(seen()[27].cursor_row(), 19);
  // ENTER after the last column of entry 23: the bell, then its column A.
  EXPECT_EQ(seen()[28].bells, 3);
  EXPECT_EQ(seen()[28].cursor_column(), 2);
  EXPECT_EQ(seen()[28].cursor_row(), 19);
  EXPECT_EQ(entry_count(header_), 0u);
}

TEST_F(EntryFormTest, EscKeepsTheColumnsEarlierTextAndStaysThere) {
  const PopulationSchedule& s = kSchedule1850;
  add({typed_person(s, {{'A', "ADAMS"}, {'B', "Ann"}})});
  enter(s, keys({key::kTab, "xyz", key::kEsc, key::kF7}));
  const Seen& after_esc = seen().back();
  EXPECT_EQ(after_esc.cursor_column(), 23);
  EXPECT_EQ(after_esc.row(8).substr(21, 15), padded("Ann", 15));
  EXPECT_EQ(field_text(stored(0).other_names), padded("Ann", 15));
}

// The scroll offsets of each year's columns as the census forms are laid
// out, "-" for a column that keeps the offset in force.
struct YearOffsets {
  const PopulationSchedule* schedule;
  std::string offsets;
};

const YearOffsets kYearOffsets[] = {
    {&kSchedule1850, "0 - - - 0 12 - - - - - 12"},
    {&kSchedule1860, "0 - 0 - 0 20 - - - - - - 20"},
    {&kSchedule1870, "0 - 0 - - 20 - 30 - - - 30 - - - - - - 30"},
    {&kSchedule1880, "0 - - - 0 - - 21 - - - 37 - - 54 - - - - - - - - - 54"},
    {&kSchedule1900, "0 - - - - - 0 21 - - - - 37 - - 52 - - - 67 - - - - - - - 67"},
    {&kSchedule1910, "0 - - 0 - - 21 - - - - - 37 - 65 - - 79 - - - - - - - - - - - - 79"},
    {&kSchedule1920, "0 - 0 - - - - - 21 - - - - 38 - - - - 60 80 - - - - - 80"},
};

std::vector<int> offsets_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> out;
  for (std::string word; in >> word;) out.push_back(word == "-" ? -1 : std::stoi(word));
  return out;
}

// TAB from A to the last column and SHIFT-TAB back: a column without an
// offset of its own is shown with that of the nearest column before it
// going right, after it going left.
TEST_F(EntryFormTest, ScrollOffsetsGoingRightAndLeft) {
  for (const YearOffsets& y : kYearOffsets) {
    const PopulationSchedule& s = *y.schedule;
    SCOPED_TRACE(s.year);
    const std::vector<int> own = offsets_of(y.offsets);
    const std::size_t n = s.columns.size();
    ASSERT_EQ(own.size(), n);
    terminal_.seen.clear();
    header_ = HeaderRecord{};
    std::vector<int> script(n - 1, key::kTab);
    script.insert(script.end(), n - 1, key::kShiftTab);
    script.push_back(key::kF7);
    enter(s, script);
    ASSERT_EQ(seen().size(), 2 * n - 1);

    const std::vector<int> positions = column_positions(s);
    const auto expect_shown = [&](const Seen& at, std::size_t k, int offset) {
      SCOPED_TRACE(testing::Message() << "column " << s.columns[k].letter << " offset " << offset);
      EXPECT_EQ(at.strip(),
                std::string(s.column_strip.substr(static_cast<std::size_t>(offset), 78)));
      EXPECT_EQ(at.cursor_column(), positions[k] - offset);
      EXPECT_EQ(at.cursor_row(), 8);
    };
    int offset = 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (own[k] >= 0) offset = own[k];
      expect_shown(seen()[k], k, offset);
    }
    for (std::size_t j = 1; j < n; ++j) {
      const std::size_t k = n - 1 - j;
      if (own[k] >= 0) offset = own[k];
      expect_shown(seen()[n - 1 + j], k, offset);
    }
  }
}

// A few columns' screen places, worked out by hand for the widest forms.
TEST_F(EntryFormTest, ColumnsLandInsideTheView) {
  struct Case {
    const PopulationSchedule* schedule;
    char letter;
    bool going_left;
    int screen_column;
  };
  const Case cases[] = {
      {&kSchedule1860, 'M', false, 73}, {&kSchedule1880, 'N', true, 30},
      {&kSchedule1880, 'N', false, 47}, {&kSchedule1900, 'S', false, 58},
      {&kSchedule1900, 'S', true, 43},  {&kSchedule1900, '1', false, 75},
      {&kSchedule1910, 'N', true, 25},  {&kSchedule1910, 'N', false, 53},
      {&kSchedule1910, '5', false, 79}, {&kSchedule1920, 'Z', false, 75},
      {&kSchedule1920, 'P', true, 19},
  };
  for (const Case& c : cases) {
    const PopulationSchedule& s = *c.schedule;
    SCOPED_TRACE(testing::Message()
                 << s.year << " " << c.letter << (c.going_left ? " left" : " right"));
    std::size_t k = 0;
    while (s.columns[k].letter != c.letter) ++k;
    const std::size_t n = s.columns.size();
    terminal_.seen.clear();
    header_ = HeaderRecord{};
    std::vector<int> script(c.going_left ? n - 1 : k, key::kTab);
    if (c.going_left) script.insert(script.end(), n - 1 - k, key::kShiftTab);
    script.push_back(key::kF7);
    enter(s, script);
    EXPECT_EQ(seen().back().cursor_column(), c.screen_column);
  }
}

}  // namespace
