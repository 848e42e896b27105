/*
 * Reads a number in one pass over the text, without needing a NUL at its end.
 */
#include "search/leading_number.h"

namespace {
bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

std::int16_t leading_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_white(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::uint16_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Cutting to 16 bits at each digit keeps the sum from overflowing however long the text is:
    // 40000 comes out as -25536.
    value = static_cast<std::uint16_t>(value * 10 + (text[i] - '0'));
  }
  return static_cast<std::int16_t>(negative ? -value : value);
}
