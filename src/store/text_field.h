#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

// The text of a fixed-width record field: its bytes up to the first NUL, or
// all of them when a damaged record holds none.
inline std::string_view field_text(std::span<const char> field) {
  return std::string_view(
      field.data(),
      static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin()));
}

template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  return field_text(std::span<const char>(field, N));
}
