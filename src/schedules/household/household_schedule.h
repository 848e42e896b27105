#pragma once

#include <array>
#include <span>
#include <string_view>

// The census years 1790 to 1840 enter one household under each header. A
// year's form differs from the others only in the data below, which one
// framework (drawing, entry form, print) runs for every year.

// Every household page is this wide; its height is the year's.
inline constexpr int kHouseholdPageWidth = 79;

enum class FieldKind {
  surname,      // upper case, left-justified, with its Soundex code
  other_names,  // words capitalised, left-justified
  text,         // kept as typed
  count,        // one byte of the record, typed as a number of two digits
};

// One field of the form, in entry order. Places are page columns and rows.
struct HouseholdField {
  std::string_view caption;  // on the label bar while edited; may be empty
  FieldKind kind;
  int width;  // characters on the form
  int column;
  int row;
  // The field's name where a program outside reads it (an export's column
  // heading) when the caption is empty: lower case words joined by
  // underscores. A field with a caption is named from the caption.
  std::string_view short_name = {};
  // The first byte in the person record. It follows from the fields before
  // it: the year's table leaves it out and household_fields() packs the
  // fields into the record.
  int offset = 0;
};

// A label of the form at its page column and row.
struct FixedText {
  int column;
  int row;
  std::string_view text;
};

// Boxes of two-character count cells side by side, each with its own
// corners, over three page rows: top line, cells, bottom line.
struct CellBox {
  int gap;    // spaces before the box
  int cells;  // 0 ends the row
};
inline constexpr int kMostBoxesInRow = 5;
struct BoxRow {
  int column;  // of the first box's left corner
  int row;     // of the top line
  std::array<CellBox, kMostBoxesInRow> boxes;
};

// A part of a form taller than the view, entered with the page shown from
// `view_row`: the fields from `first_field` to the next section's first.
struct Section {
  int first_field;
  int view_row;
};

// Fields first_upper to last_upper stand right above the fields `distance`
// further on; Down and Up move between the two. A distance of 0: no pairs.
struct StackedFields {
  int first_upper;
  int last_upper;
  int distance;
};

// The spacing of the district and date lines of the transcription.
enum class HeaderSpacing { as_1790, as_1830 };

struct HouseholdSchedule {
  int year;
  int page_height;
  std::span<const FixedText> texts;
  std::span<const BoxRow> boxes;
  std::span<const HouseholdField> fields;
  std::span<const Section> sections;  // the first starts at field 0, view row 1
  StackedFields stacked;
  std::string_view status_line;
  HeaderSpacing header_spacing;
  // Printed under the transcription after a "Field Descriptions" heading,
  // each as a line of its own (an empty one as an empty line); a year
  // without any prints no heading either.
  std::span<const std::string_view> field_descriptions;
  // The browser's strip of column letters over a household is blank: only
  // its length, which bounds the sideways scrolling, is the year's.
  int column_strip_length = 163;
};

extern const HouseholdSchedule kSchedule1790;
extern const HouseholdSchedule kSchedule1800;
extern const HouseholdSchedule kSchedule1810;
extern const HouseholdSchedule kSchedule1820;
extern const HouseholdSchedule kSchedule1830;
extern const HouseholdSchedule kSchedule1840;

// The section that holds `field`.
const Section& section_of(const HouseholdSchedule& s, int field);
