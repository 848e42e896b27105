#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "schedules/population/column_spec.h"
#include "schedules/population/header_line.h"

// The data of one population census year (1850 to 1920): its lettered
// columns in the order of the form, the strip of column letters shown above
// the rows, and the header block of its page box. One framework serves all
// the years from these tables.
struct PopulationSchedule {
  int year;
  std::span<const ColumnSpec> columns;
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

// The schedule of a population census year; nullptr for any other year.
const PopulationSchedule* population_schedule(int year);

// Derived from the columns. A row image holds the columns' texts in order,
// one space apart; a column's row offset is the position of its first
// character there, its column position the screen column where the entry
// form shows it at horizontal offset 0.
int row_offset(const PopulationSchedule& s, std::size_t column);
int row_image_length(const PopulationSchedule& s);
std::vector<int> column_positions(const PopulationSchedule& s);
// Bytes of the person record that the columns use; the rest stays zero.
int used_length(const PopulationSchedule& s);
// Width of the page box: the row image between two frame characters.
int box_width(const PopulationSchedule& s);

// Builds a column strip of `Length` characters at compile time: spaces, and
// the letter of column i at positions[i].
template <std::size_t Length, std::size_t Count>
consteval std::array<char, Length> make_column_strip(const ColumnSpec (&columns)[Count],
                                                     const int (&positions)[Count]) {
  std::array<char, Length> strip{};
  strip.fill(' ');
  for (std::size_t i = 0; i < Count; ++i) {
    strip.at(static_cast<std::size_t>(positions[i])) = columns[i].letter;
  }
  return strip;
}

inline constexpr std::string_view strip_text(const auto& strip) {
  return {strip.data(), strip.size()};
}
