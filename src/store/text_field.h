#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The text of a fixed-width record field: its bytes up to the first NUL, or
// all of them when a damaged record holds none.
template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  return std::string_view(field,
                          static_cast<std::size_t>(std::find(field, field + N, '\0') - field));
}
