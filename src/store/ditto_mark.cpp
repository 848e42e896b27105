#include "store/ditto_mark.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr std::array<std::string_view, 5> kDittoMarks = {"\"", "\"\"", "do", "do.", "ditto"};

// The mark's letters alone, in lower case; a name far longer than any mark
// is cut short, as it cannot be one.
std::string compact(std::string_view surname) {
  std::string letters;
  for (const char c : surname) {
    if (c == ' ') continue;
    letters += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (letters.size() > 5) break;
  }
  return letters;
}
}  // namespace

bool is_ditto_mark(std::string_view surname) {
  return std::ranges::find(kDittoMarks, compact(surname)) != kDittoMarks.end();
}
