#pragma once

#include <span>

#include "console/console.h"
#include "store/header_field.h"
#include "store/header_record.h"
#include "store/open_database.h"

// One line of a header form: the label format, written at column 2 with
// the field's text as its one argument, and the field edited after the
// label (so the label's length places the input).
struct HeaderFormLine {
  int row;
  const char* label_format;
  HeaderField field;
};

// The form of one group of census years: a frame from row 1 to
// `frame_bottom` across the screen and its lines in the order of movement.
struct HeaderForm {
  int frame_bottom;
  std::span<const HeaderFormLine> lines;
};

// The form of a census year, or nullptr for a year of no census.
const HeaderForm* header_form(int year);

// Runs the header form of `year` on header record `header_no` until F7. Answers true when it wrote
// the header back (its state is not blank); a write that failed is told in a message box and
// answers false. The caller prepares the screen; the form clears nothing.
bool edit_header(Console& con, OpenDatabase& db, std::uint16_t header_no, int year);
