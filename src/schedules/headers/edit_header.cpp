/*
 * Lets the user correct one header record on a form chosen by census year. The record is read into
 * a local copy, its fields are edited in place there, and finish() tidies the text before the copy
 * is written back under the same number. Only a completed write returns true; read failures, save
 * failures and a blank state all return false.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "console/bars.h"
#include "console/box.h"
#include "console/field_editor.h"
#include "console/form.h"
#include "console/kept_screen.h"
#include "console/notice.h"
#include "console/text_routines.h"
#include "schedules/headers/header_form.h"
#include "store/header_file.h"
#include "store/rollback_journal.h"
#include "store/text_field.h"
#include "store/write_failure.h"

namespace {
constexpr int kLabelColumn = 2;

// The label without its "%s": the field's input starts right after it.
std::string_view label_of(const HeaderFormLine& line) {
  // The format must end in "%s", since its last two characters are cut off unchecked.
  std::string_view format(line.label_format);
  return format.substr(0, format.size() - 2);
}

// "Neighbors %s" leaves a label of 10 characters, so its input starts at column 2 + 10 = 12.
int input_column(const HeaderFormLine& line) {
  return kLabelColumn + static_cast<int>(label_of(line).size());
}

void write_labels(Console& con, const HeaderForm& form, HeaderRecord& header) {
  con.set_highlight();
  for (const HeaderFormLine& line : form.lines) {
    con.write_glyphs_at(
        kLabelColumn, line.row,
        std::string(label_of(line)) + std::string(field_text(header_field(header, line.field))));
  }
}

// The blank test on the state follows this, and changing case does not affect it.
void finish(HeaderRecord& h) {
  upper_case(h.state);
  capitalize_words(left_justify(h.county));
  capitalize_words(left_justify(h.district));
  capitalize_words(h.date);
}

void set_year_text(HeaderRecord& header, int year) {
  std::snprintf(header.year, sizeof header.year, "%04d", year);
}
}  // namespace

bool edit_header(Console& con, OpenDatabase& db, std::uint16_t header_no, int year,
                 const HeaderForm& form) {
  HeaderRecord header;
  if (const std::error_code error = read_header(db.header_file, header_no, header)) {
    show_wide_notice(con, write_failure_text("The header could not be read", error));
    return false;
  }
  set_year_text(header, year);
  draw_box(con, {1, 1, 80, frame_bottom(form)});
  std::vector<FieldDesc> fields;
  for (const HeaderFormLine& line : form.lines) {
    // The slot is a view into the local header, so typing changes the record itself. The width is
    // one less than the slot, which keeps a byte for the closing NUL.
    const std::span<char> slot = header_field(header, line.field);
    fields.push_back(
        make_field(input_column(line), line.row, static_cast<int>(slot.size()) - 1, slot));
  }
  write_labels(con, form, header);
  {
    // The status line the form covers is its caller's, given back when
    // the form ends.
    const KeptScreen status_line(con, {1, Screen::kRows, Screen::kColumns, Screen::kRows});
    show_status_line(con, "F7 when finished");
    run_wrapping_form(con, fields);
  }
  finish(header);
  // Leaving the state blank abandons the form without a notice, before any change is begun.
  if (is_blank(header.state)) return false;
  // The change must be begun before the header file is touched; if that fails, the write is
  // skipped and the same notice reports it.
  std::error_code error = begin_change(db);
  if (!error) error = write_header(db.header_file, header_no, header);
  if (error) {
    show_wide_notice(con, write_failure_text("The header could not be saved", error));
    return false;
  }
  return true;
}
