#include "compare/compared_text.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"
#include "export/export_text.h"

std::string compared_text(std::string_view text, bool fold_case) {
  std::string kept(trimmed(text));
  if (fold_case) {
    for (char& c : kept) c = cp437_upper(c);
  }
  return kept;
}

bool same_reading(std::string_view a, std::string_view b, bool fold_case) {
  a = trimmed(a);
  b = trimmed(b);
  if (!fold_case) return a == b;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return cp437_upper(x) == cp437_upper(y);
         });
}

bool is_ditto_mark(std::string_view surname) {
  // Read without copying: every surname of a page passes here.
  std::array<char, 6> letters{};
  std::size_t count = 0;
  for (char c : surname) {
    if (c == ' ') continue;
    if (count == letters.size()) return false;
    letters[count++] = cp437_lower(c);
  }
  const std::string_view written(letters.data(), count);
  constexpr std::array<std::string_view, 5> kMarks = {"\"", "\"\"", "do", "do.", "ditto"};
  return std::find(kMarks.begin(), kMarks.end(), written) != kMarks.end();
}
