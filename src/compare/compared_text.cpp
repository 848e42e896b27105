#include "compare/compared_text.h"

#include <algorithm>
#include <array>

#include "export/export_text.h"
#include "text/cp437.h"

namespace {
// cp437_upper's answer for every byte, looked up in place: every letter of
// every name of both databases is folded, some of them more than once.
const std::array<char, 256> kUpper = [] {
  std::array<char, 256> upper;
  for (std::size_t b = 0; b < upper.size(); ++b) upper[b] = cp437_upper(static_cast<char>(b));
  return upper;
}();

char upper(char c) {
  return kUpper[static_cast<unsigned char>(c)];
}
}  // namespace

char* fold_case(std::string_view text, char* out) {
  return std::transform(text.begin(), text.end(), out, upper);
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
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}
