#pragma once

#include <string_view>

// What finishing the entry form does to a column's text.
enum class ColumnFinish {
  none,
  surname,  // left-justify, then upper case (ditto and Soundex follow)
  words,    // left-justify, then capitalise words: names and occupations
  age,      // trailing spaces dropped, so the age shows right-aligned
  upper_case,
};

// The entry form keeps the horizontal offset in force when the cursor enters
// a column with this scroll offset.
inline constexpr int kKeepOffset = -1;

// One lettered column of a population census form. Its field in the person
// record is width + 1 bytes from `offset`: the text and a NUL.
struct PopulationColumn {
  char letter;
  int width;
  // The letter and five spaces, then the census form's caption.
  std::string_view description;
  // The first row-image position the entry form shows while the column is
  // edited, or kKeepOffset.
  int scroll_offset;
  ColumnFinish finish;
  // The column's name where a program outside reads it (an export's column
  // heading, after the letter): lower case words joined by underscores.
  // Columns that say the same thing in different years share a name, such
  // as "age", "sex" and "relationship".
  std::string_view short_name = {};
  // How far into its column the letter stands on the strip of column
  // letters: on some forms the age's letter stands over its last digits.
  int letter_shift = 0;
  // Follows from the columns before it: the year's table leaves it out and
  // population_columns() packs the columns into the record.
  int offset = 0;
};
