#include "compare/compared_text.h"

#include <algorithm>
#include <array>

#include "export/export_text.h"
#include "text/cp437.h"

namespace {
using CaseTable = std::array<char, 256>;

// cp437_upper's answer for every byte, looked up in place: every letter of
// every name of both databases is folded, some of them more than once.
// Made on first use, so that no order of starting up can find it empty.
const CaseTable& upper_case() {
  static const CaseTable table = [] {
    CaseTable upper;
    for (std::size_t b = 0; b < upper.size(); ++b) upper[b] = cp437_upper(static_cast<char>(b));
    return upper;
  }();
  return table;
}

char in(const CaseTable& table, char c) {
  return table[static_cast<unsigned char>(c)];
}
}  // namespace

char* fold_case(std::string_view text, char* out) {
  const CaseTable& upper = upper_case();
  return std::transform(text.begin(), text.end(), out, [&](char c) { return in(upper, c); });
}

std::string compared_text(std::string_view text, bool case_free) {
  std::string kept(trimmed(text));
  if (case_free) fold_case(kept, kept.data());
  return kept;
}

bool same_reading(std::string_view a, std::string_view b, bool case_free) {
  a = trimmed(a);
  b = trimmed(b);
  if (!case_free) return a == b;
  const CaseTable& upper = upper_case();
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return in(upper, x) == in(upper, y);
         });
}
