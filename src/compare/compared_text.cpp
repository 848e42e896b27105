#include "compare/compared_text.h"

#include <algorithm>

#include "export/export_text.h"
#include "text/cp437.h"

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
