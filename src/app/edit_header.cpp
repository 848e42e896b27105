/*
 * Takes one header record from the header file through an on-screen form and back. edit_header
 * reads the record into a local copy and hands the form spans into that copy, so typing changes it
 * directly. run_header_form repeats the form until the result is to be saved or dropped, comparing
 * the copy with a snapshot taken before editing. Only a saved copy has its letter case tidied and
 * is then written, after begin_change has succeeded.
 */
#include "app/edit_header.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/bars.h"
#include "console/box.h"
#include "console/console.h"
#include "console/field_editor.h"
#include "console/field_help.h"
#include "console/form.h"
#include "console/help_box.h"
#include "console/help_list.h"
#include "console/kept_screen.h"
#include "console/keys.h"
#include "console/message_box.h"
#include "console/notice.h"
#include "schedules/headers/header_form.h"
#include "store/header_file.h"
#include "store/rollback_journal.h"
#include "store/text_field.h"
#include "store/write_failure.h"
#include "text/text_routines.h"

namespace {
constexpr int kLabelColumn = 2;

// The label without its "%s": the field's input starts right after it.
std::string_view label_of(const HeaderFormLine& line) {
  // The format must end in "%s", since the last two characters are cut off unchecked: "State: %s"
  // gives "State: ".
  std::string_view format(line.label_format);
  return format.substr(0, format.size() - 2);
}

// A label of 7 characters fills columns 2 to 8, so its input starts at column 9.
int input_column(const HeaderFormLine& line) {
  return kLabelColumn + static_cast<int>(label_of(line).size());
}

// Label and present value go out as one string, which puts the value exactly at input_column,
// where the editor will work.
void write_labels(Console& con, const HeaderForm& form, HeaderRecord& header) {
  con.set_highlight();
  for (const HeaderFormLine& line : form.lines) {
    con.write_glyphs_at(
        kLabelColumn, line.row,
        std::string(label_of(line)) + std::string(field_text(header_field(header, line.field))));
  }
}

// Changes the slots in place; a field not listed in kNamedHeaderFields stays as typed.
void finish(HeaderRecord& h) {
  for (const NamedHeaderField& named : kNamedHeaderFields) {
    const std::span<char> slot = header_field(h, named.field);
    switch (named.finish) {
      case HeaderFieldFinish::as_typed:
        break;
      case HeaderFieldFinish::capitals:
        upper_case(slot);
        break;
      case HeaderFieldFinish::capitalised_words:
        capitalize_words(slot);
        break;
      case HeaderFieldFinish::left_capitalised_words:
        capitalize_words(left_justify(slot));
        break;
    }
  }
}

void set_year_text(HeaderRecord& header, int year) {
  std::snprintf(header.year, sizeof header.year, "%04d", year);
}

// A field passed over holds spaces where it held nothing: only text that
// differs from what the form started with counts as typed.
std::string_view typed_text(std::string_view text) {
  // For text that is all spaces or empty the search gives npos, and adding 1 wraps to 0, so the
  // result is empty. "AB  " finds index 1 and keeps 2 characters.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool anything_typed(const HeaderForm& form, const HeaderRecord& started,
                    const HeaderRecord& edited) {
  return std::ranges::any_of(form.lines, [&](const HeaderFormLine& line) {
    return typed_text(header_field_text(started, line.field)) !=
           typed_text(header_field_text(edited, line.field));
  });
}

// The index also serves for the field list, which is built in the order of form.lines. The form
// must have a State line, or the index is one past the last field.
int state_index(const HeaderForm& form) {
  const auto state = std::ranges::find(form.lines, HeaderField::state, &HeaderFormLine::field);
  return static_cast<int>(state - form.lines.begin());
}

constexpr HelpLine kFormKeys[] = {
    {"F7", "finished: the header is saved when it has a State"},
};
constexpr auto kFormHelp =
    join_help(kWrappingFormHelp, kFieldUndoHelp, kFormKeys, kFieldEditingHelp);

constexpr HelpLine kNoStateHelp[] = {
    {"ENTER", "back to the form, the cursor in the State field"},
    {"ESC", "discard the header: nothing of it is saved"},
};

// Answers true to go back to the form, false to discard the header.
bool back_to_the_form(Console& con) {
  constexpr int kAnswers[] = {key::kEnter, key::kEsc};
  const int key = ask_message_box(con, {15, 10, 65, 14}, con.colours().box,
                                  {"\aThe header cannot be saved without a State.\r\n",
                                   "ENTER  back to the form\r\n", "ESC    discard the header"},
                                  kAnswers, kNoStateHelp);
  return key == key::kEnter;
}

// Edits until F7 leaves a form with a State, or one in which nothing was
// typed, or the user discards what he typed. Answers whether to save.
bool run_header_form(Console& con, const HeaderForm& form, std::span<const FieldDesc> fields,
                     const HeaderRecord& started, const HeaderRecord& header) {
  for (int start = 0;;) {
    {
      // The inner block ends the form's help before the question below puts up its own.
      const ScreenHelp help(con, kFormHelp);
      run_wrapping_form(con, fields, start);
    }
    if (!is_blank(header.state)) return true;
    // The order matters: the user is asked only when something was typed.
    if (!anything_typed(form, started, header) || !back_to_the_form(con)) return false;
    start = state_index(form);
  }
}
}  // namespace

bool edit_header(Console& con, OpenDatabase& db, std::uint16_t header_no, int year,
                 const HeaderForm& form) {
  HeaderRecord header;
  if (const std::error_code error = read_header(db.header_file, header_no, header)) {
    show_wide_notice(con, write_failure_text("The header could not be read", error));
    return false;
  }
  // Set before the snapshot is taken, so that filling in the year does not count as typing.
  set_year_text(header, year);
  const HeaderRecord started = header;
  draw_box(con, {1, 1, 80, frame_bottom(form)});
  std::vector<FieldDesc> fields;
  for (const HeaderFormLine& line : form.lines) {
    const std::span<char> slot = header_field(header, line.field);
    // The input is one character shorter than its slot: a slot of 21 bytes takes 20. The spans
    // point into `header`, which must outlive the fields.
    fields.push_back(
        make_field(input_column(line), line.row, static_cast<int>(slot.size()) - 1, slot));
  }
  write_labels(con, form, header);
  bool save = false;
  {
    // The status line the form covers is its caller's, given back when
    // the form ends.
    const KeptScreen status_line(con, {1, Screen::kRows, Screen::kColumns, Screen::kRows});
    show_status_line(con, "F7 when finished");
    save = run_header_form(con, form, fields, started, header);
  }
  if (!save) return false;
  finish(header);
  // If the change cannot be begun, the record is not written; either error reaches the same
  // notice.
  std::error_code error = begin_change(db);
  if (!error) error = write_header(db.header_file, header_no, header);
  if (error) {
    show_wide_notice(con, write_failure_text("The header could not be saved", error));
    return false;
  }
  return true;
}
