#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "schedules/household/household_schedule.h"

// The text of a fixed-width field as a form stores it: padded with spaces to
// its width, then a NUL.
template <std::size_t N>
void set_text(char (&field)[N], std::string_view text) {
  std::fill(field, field + N - 1, ' ');
  std::copy(text.begin(), text.end(), field);
  field[N - 1] = '\0';
}

inline std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out + '\0';
}

// The record layouts as the census forms give them, written down apart from
// the program's tables. Field n of a year lies at offset_of(year, n): the
// counts follow the names one byte each, except that 1840 puts its two text
// fields (35 and 11 characters) after field 51 and its later counts after
// them.
inline int offset_of(int year, int n) {
  if (n == 0) return 6;
  if (n == 1) return 32;
  if (year != 1840 || n <= 51) return 46 + n;
  if (n == 52) return 98;
  if (n == 53) return 134;
  return 92 + n;
}

inline int width_of(int year, int n) {
  if (n == 0) return 20;
  if (n == 1) return 15;
  if (year == 1840 && n == 52) return 35;
  if (year == 1840 && n == 53) return 11;
  return 2;
}

inline FieldKind kind_of(int year, int n) {
  if (n == 0) return FieldKind::surname;
  if (n == 1) return FieldKind::other_names;
  if (year == 1840 && (n == 52 || n == 53)) return FieldKind::text;
  return FieldKind::count;
}
