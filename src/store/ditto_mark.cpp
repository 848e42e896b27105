#include "store/ditto_mark.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 5> kDittoMarks = {"\"", "\"\"", "do", "do.", "ditto"};

// The mark's letters alone, in lower case, in `letters`; a name far longer
// than any mark is cut short, as it cannot be one. Every surname of a page
// is asked about, so no text is made for it.
std::string_view compact(std::string_view surname, std::array<char, 6>& letters) {
  std::size_t size = 0;
  for (const char c : surname) {
    if (c == ' ') continue;
    letters[size++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (size == letters.size()) break;
  }
  return {letters.data(), size};
}
}  // namespace

bool is_ditto_mark(std::string_view surname) {
  // Every mark begins with a quote or a d: most surnames are known at once.
  const auto first = surname.find_first_not_of(' ');
  if (first == std::string_view::npos ||
      (surname[first] != '"' && surname[first] != 'd' && surname[first] != 'D')) {
    return false;
  }
  std::array<char, 6> letters;
  return std::ranges::find(kDittoMarks, compact(surname, letters)) != kDittoMarks.end();
}
