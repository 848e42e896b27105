#include "search/text_match.h"

#include <algorithm>

#include "console/cp437.h"

std::string lower_letters(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = cp437_lower(c);
  return lower;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return cp437_lower(x) == cp437_lower(y);
         });
}

bool contains_lower(std::string_view haystack, std::string_view needle) {
  const auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                 [](char h, char n) { return cp437_lower(h) == n; });
  return found != haystack.end() || needle.empty();
}
