#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "schedules/population/header_line.h"
#include "schedules/population/population_column.h"
#include "store/person_layout.h"

// The data of one population census year (1850 to 1920): its lettered
// columns in the order of the form, the strip of column letters shown above
// the rows, and the header block of its page box. One framework serves all
// the years from these tables.
struct PopulationSchedule {
  int year;
  std::span<const PopulationColumn> columns;
  // Spaces with each column's letter over its column, at least as long as
  // the row image and as the largest scroll offset + 78.
  std::string_view column_strip;
  std::span<const HeaderLine> header_lines;
};

extern const PopulationSchedule kSchedule1850;
extern const PopulationSchedule kSchedule1860;
extern const PopulationSchedule kSchedule1870;
extern const PopulationSchedule kSchedule1880;
extern const PopulationSchedule kSchedule1900;
extern const PopulationSchedule kSchedule1910;
extern const PopulationSchedule kSchedule1920;

// Derived from the columns. A row image holds the columns' texts in order,
// one space apart; a column's row offset is the position of its first
// character there, its column position the screen column where the entry
// form shows it at horizontal offset 0.
// Inline: a search report asks them of every row it lays out.
inline int row_offset(const PopulationSchedule& s, std::size_t column) {
  int offset = 0;
  for (std::size_t k = 0; k < column; ++k) offset += s.columns[k].width + 1;
  return offset;
}
inline int row_image_length(const PopulationSchedule& s) {
  return row_offset(s, s.columns.size()) - 1;
}
std::vector<int> column_positions(const PopulationSchedule& s);
// Bytes of the person record that the columns use; the rest stays zero.
int used_length(const PopulationSchedule& s);
// Width of the page box: the row image between two frame characters.
int box_width(const PopulationSchedule& s);

// The head's names open every population year's form, at the places the
// person record keeps for them (the surname's Soundex code lies between).
inline constexpr PopulationColumn kLastnameColumn{
    .letter = 'A',
    .width = 20,
    .description = "A     Lastname",
    .scroll_offset = 0,
    .finish = ColumnFinish::surname,
    .short_name = "lastname",
    .offset = static_cast<int>(kPersonSurname.offset)};
inline constexpr PopulationColumn kFirstnameColumn{
    .letter = 'B',
    .width = 15,
    .description = "B     Firstname",
    .scroll_offset = kKeepOffset,
    .finish = ColumnFinish::words,
    .short_name = "firstname",
    .offset = static_cast<int>(kPersonOtherNames.offset)};
static_assert(kLastnameColumn.width + 1 == static_cast<int>(kPersonSurname.size));
static_assert(kFirstnameColumn.width + 1 == static_cast<int>(kPersonOtherNames.size));

// A year's columns: A and B, then the year's own columns packed one after
// another into the record's details, each its width + 1 bytes.
template <std::size_t Count>
consteval std::array<PopulationColumn, Count + 2> population_columns(
    const PopulationColumn (&own)[Count]) {
  std::array<PopulationColumn, Count + 2> columns{kLastnameColumn, kFirstnameColumn};
  int offset = static_cast<int>(kPersonDetails.offset);
  for (std::size_t i = 0; i < Count; ++i) {
    columns.at(i + 2) = own[i];
    columns.at(i + 2).offset = offset;
    offset += own[i].width + 1;
  }
  if (offset > static_cast<int>(kPersonDetails.offset + kPersonDetails.size)) {
    throw "the columns do not fit in the person record";
  }
  return columns;
}

// The strip of column letters, `Length` characters at compile time: spaces,
// and each column's letter at its row offset + letter shift, inside its
// column. The strip is at least as long as the row image.
template <std::size_t Length, std::size_t Count>
consteval std::array<char, Length> make_column_strip(
    const std::array<PopulationColumn, Count>& columns) {
  std::array<char, Length> strip{};
  strip.fill(' ');
  int offset = 0;
  for (const PopulationColumn& column : columns) {
    if (column.letter_shift < 0 || column.letter_shift >= column.width) {
      throw "a column's letter stands outside its column";
    }
    strip.at(static_cast<std::size_t>(offset + column.letter_shift)) = column.letter;
    offset += column.width + 1;
  }
  if (static_cast<std::size_t>(offset - 1) > Length) throw "the strip is shorter than the row";
  return strip;
}
inline constexpr std::string_view strip_text(const auto& strip) {
  return {strip.data(), strip.size()};
}
