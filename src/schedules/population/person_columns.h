#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "schedules/population/population_column.h"
#include "schedules/population/population_schedule.h"
#include "store/person_record.h"

// The field of a column in a person record: width + 1 bytes from the
// column's offset (columns A and B are `surname` and `other_names`).
std::span<char> column_field(PersonRecord& person, const PopulationColumn& column);
// The column's text: its bytes up to the first NUL, at most `width` of them.
std::string_view column_text(const PersonRecord& person, const PopulationColumn& column);
// The same of a record as it lies in the person file, where a column's
// offset is the field's place in the record. Inline, and a plain loop
// rather than a call of memchr: a search report asks it of every column of
// millions of rows, most of them a few characters wide.
inline std::string_view column_text(const std::uint8_t* record, const PopulationColumn& column) {
  const char* text = reinterpret_cast<const char*>(record) + column.offset;
  const auto width = static_cast<std::size_t>(column.width);
  std::size_t length = 0;
  while (length < width && text[length] != '\0') ++length;
  return {text, length};
}

// Applies every column's finishing rule to the entry's texts.
void finish_columns(const PopulationSchedule& s, PersonRecord& person);
