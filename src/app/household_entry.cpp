#include "app/household_entry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/household_screen.h"
#include "console/bars.h"
#include "console/console.h"
#include "console/field_editor.h"
#include "console/field_help.h"
#include "console/help_box.h"
#include "console/keys.h"
#include "console/notice.h"
#include "console/page_view.h"
#include "schedules/household/household_field.h"
#include "store/named_records.h"
#include "store/person_file.h"
#include "store/rollback_journal.h"
#include "store/soundex.h"
#include "text/text_routines.h"

namespace {

constexpr int kLabelRow = 6;
constexpr int kColumnStripRow = 7;
constexpr int kCountWidth = 2;

constexpr HelpLine kHouseholdKeys[] = {
    {"ENTER, TAB", "next field; after the last, the first"},
    {"SHIFT-TAB", "previous field"},
    {"Up, Down", "the field above or below, where counts are stacked"},
    {"PgDn, PgUp", "next or previous part of a form in parts"},
    {"F7", "finished: save the household"},
};
constexpr auto kHouseholdHelp = join_help(kHouseholdKeys, kFieldUndoHelp, kFieldEditingHelp);

// Why the header's household cannot be entered on this page, or nothing
// when it can: a household that was not read, or is another page's, is
// not this page's to rewrite.
std::string_view household_kept(const std::optional<PersonRecord>& household,
                                std::uint16_t page_header) {
  if (!household) return "\aThis page's household cannot be read: it is kept as it is.  ";
  if (household->header_no != page_header) {
    return "\aThis page's household belongs to another page: it is kept as it is.  ";
  }
  return {};
}

// A new household is written as the record after the last; only once it is
// written does the header's slot name it and the person count grow.
std::error_code store_household(OpenDatabase& db, HeaderRecord& header,
                                const PersonRecord& household) {
  std::uint32_t& slot = header.person_slots[0];
  if (const std::error_code error = begin_change(db)) return error;
  if (slot == 0) {
    if (const std::error_code error = pass_named_records(db)) return error;
  }
  const std::uint32_t number = slot != 0 ? slot : db.person_count + 1;
  if (const std::error_code error = write_person(db.person_file, number, household)) return error;
  if (slot == 0) {
    slot = number;
    ++db.person_count;
  }
  // A household page names one record: the slots a damaged page names after
  // it go with the household they were never part of.
  std::fill(header.person_slots.begin() + 1, header.person_slots.end(), 0u);
  return {};
}

// The number at the start of a count's text: leading spaces skipped, then
// an optional plus sign and digits. A text without digits, or with a minus
// sign, counts 0, so that no count runs over its box when drawn.
char parse_count(const char* text) {
  while (*text == ' ') ++text;
  if (*text == '+') ++text;
  unsigned number = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    number = number * 10 + static_cast<unsigned>(*text - '0');
  }
  return static_cast<char>(number & 0xFF);
}

// The form's state between keys: the page shows, through the view, the
// section of the field being edited.
struct EntryForm {
  Console& con;
  Rect& view;
  const HouseholdSchedule& s;
  TextPage& page;
  PersonRecord& household;

  int screen_column(const HouseholdField& f) const {
    return f.column - page.view_column + view.left;
  }
  int screen_row(const HouseholdField& f) const { return f.row - page.view_row + view.top; }

  int edit(const HouseholdField& f);
  int edit_count(const HouseholdField& f);
  void show_name(const HouseholdField& f);
  int move(int field, int key);
  int enter(int field);
  int section_start(int field, int step) const;
  int stacked_partner(int field, int key) const;
};

// Answers the key that ended the edit, after the field's finishing rule.
int EntryForm::edit(const HouseholdField& f) {
  if (f.kind == FieldKind::count) return edit_count(f);
  const int key =
      edit_field(con, screen_column(f), screen_row(f), f.width, text_bytes(household, f))
          .value_or(key::kEsc);
  if (f.kind == FieldKind::surname) {
    left_justify(upper_case(household.surname));
    soundex_code(household.surname, household.soundex);
    show_name(f);
  } else if (f.kind == FieldKind::other_names) {
    left_justify(capitalize_words(household.other_names));
    show_name(f);
  }
  return key;
}

// The count's text starts as what the field shows, so that ESC, which hands
// back no new text, leaves both the screen and the stored count as they were.
int EntryForm::edit_count(const HouseholdField& f) {
  char text[kCountWidth + 1];
  con.goto_xy(screen_column(f), screen_row(f));
  read_screen_text(con, text, kCountWidth);
  const std::optional<int> key =
      edit_field(con, screen_column(f), screen_row(f), kCountWidth, text);
  if (key) count_byte(household, f) = parse_count(text);
  return key.value_or(key::kEsc);
}

void EntryForm::show_name(const HouseholdField& f) {
  con.set_highlight();
  con.write_glyphs_at(screen_column(f), screen_row(f), stored_text(household, f));
  con.set_normal();
}

// The field the key leads to. Moves that may change the section take what
// was typed on the screen into the page first, so that it is shown again
// when the user comes back to that section.
int EntryForm::move(int field, int key) {
  const int n = static_cast<int>(s.fields.size());
  const bool in_sections = s.sections.size() > 1;
  switch (key) {
    case key::kEnter:
    case key::kTab:
      grab_page_from_screen(con, view, page);
      return enter((field + 1) % n);
    case key::kShiftTab:
      grab_page_from_screen(con, view, page);
      return enter((field + n - 1) % n);
    case key::kPgDn:
    case key::kPgUp:
      if (!in_sections) return field;
      grab_page_from_screen(con, view, page);
      return enter(section_start(field, key == key::kPgDn ? 1 : -1));
    case key::kDown:
    case key::kUp:
      return stacked_partner(field, key);
    default:
      return field;
  }
}

// Shows the section of `field` unless it is on the screen already.
int EntryForm::enter(int field) {
  const int view_row = section_of(s, field).view_row;
  if (view_row != page.view_row) set_page_view_row(con, view, page, view_row);
  return field;
}

// The first field of the section `step` sections on, around the ends.
int EntryForm::section_start(int field, int step) const {
  const int count = static_cast<int>(s.sections.size());
  const int current = static_cast<int>(&section_of(s, field) - s.sections.data());
  return s.sections[static_cast<std::size_t>((current + step + count) % count)].first_field;
}

int EntryForm::stacked_partner(int field, int key) const {
  const StackedFields& st = s.stacked;
  if (st.distance == 0) return field;
  if (key == key::kDown && field >= st.first_upper && field <= st.last_upper) {
    return field + st.distance;
  }
  if (key == key::kUp && field >= st.first_upper + st.distance &&
      field <= st.last_upper + st.distance) {
    return field - st.distance;
  }
  return field;
}

void run_fields(EntryForm& form) {
  const ScreenHelp help(form.con, kHouseholdHelp);
  int field = 0;
  for (;;) {
    const HouseholdField& f = form.s.fields[static_cast<std::size_t>(field)];
    draw_label_bar(form.con, kLabelRow, f.caption);
    const int key = form.edit(f);
    if (key == key::kF7) return;
    field = form.move(field, key);
  }
}

}  // namespace

std::error_code enter_persons(Console& con, OpenDatabase& db, Rect& view,
                              const HouseholdSchedule& s, TextPage& page, std::uint16_t header_no,
                              HeaderRecord& header) {
  view = kPageView;
  con.write_at(2, kColumnStripRow, std::string(78, ' '));
  const std::uint32_t slot = header.person_slots[0];
  if (slot == 0 && person_file_full(db)) {
    show_notice(con, kPersonFileFullMessage);
    return {};
  }
  PersonRecord household{};
  household.header_no = header_no;
  if (slot != 0) {
    const std::optional<PersonRecord> stored = read_person(db.person_file, slot);
    if (const std::string_view kept = household_kept(stored, header_no); !kept.empty()) {
      show_notice(con, kept);
      return {};
    }
    household = *stored;
  }
  draw_household(con, view, s, page, household);
  show_page(con, view, page, 2, 1);
  show_status_line(con, s.status_line);
  const PersonBytes found = encode_person(household);
  EntryForm form{con, view, s, page, household};
  run_fields(form);
  // A household left as it was is not written, so that the slots a damaged
  // page names after it stay as they were found.
  if (slot != 0 && encode_person(household) == found) return {};
  return store_household(db, header, household);
}
