#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A field's text kept for sorting in an array of the field's size, every
// byte after the text zero. Such arrays compare with memcmp exactly as their
// texts compare byte by byte, a text before every longer text it begins.
template <std::size_t N>
std::array<std::uint8_t, N> fixed_text(std::string_view text) {
  std::array<std::uint8_t, N> fixed{};
  std::memcpy(fixed.data(), text.data(), text.size() < N ? text.size() : N);
  return fixed;
}
