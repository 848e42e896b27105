#pragma once

#include <span>

#include "store/header_field.h"
#include "store/header_record.h"
#include "store/open_database.h"

// The screens that run this pass their console in; the code that only reads
// or prints the census years never reaches the console.
class Console;

// One line of a header form: the label format, written at column 2 with
// the field's text as its one argument, and the field edited after the
// label (so the label's length places the input).
struct HeaderFormLine {
  int row;
  const char* label_format;
  HeaderField field;
};

// The form of one group of census years: its lines in the order of
// movement, in a frame from row 1 across the screen to the row below the
// last line.
struct HeaderForm {
  std::span<const HeaderFormLine> lines;
};

constexpr int frame_bottom(const HeaderForm& form) {
  return form.lines.back().row + 1;
}

extern const HeaderForm kHouseholdHeaderForm;  // 1790 to 1840
extern const HeaderForm kHeaderForm1850;
extern const HeaderForm kHeaderForm1860And1870;
extern const HeaderForm kHeaderForm1880;
extern const HeaderForm kHeaderForm1900To1920;

// Runs `form`, the header form of `year`, on header record `header_no`
// until F7. Answers true when it wrote the header back (its state is not
// blank); a write that failed is told in a message box and answers false.
// F7 with the state blank asks, once anything was typed, whether to go back
// to the form or to discard the header; with nothing typed it leaves at once.
// The caller prepares the screen; the form clears nothing.
bool edit_header(Console& con, OpenDatabase& db, std::uint16_t header_no, int year,
                 const HeaderForm& form);
