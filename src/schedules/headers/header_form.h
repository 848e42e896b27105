#pragma once

#include <span>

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
