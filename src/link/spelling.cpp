/*
 * Compares spellings in two ways: a graded similarity from matched letters and a shared beginning,
 * and yes-or-no tests for one or two slips. The functions share no state and do not call each
 * other. Case and accents count as differences, so callers fold both texts first if those should
 * not matter.
 */
#include "link/spelling.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// Which letters of a text are matched: on the stack for texts as short as
// names are, which the linker compares by the million.
class Marks {
 public:
  explicit Marks(std::size_t size) {
    // Up to 64 letters `long_` stays empty, which is how operator[] knows to read the array; both
    // start all zero, so unmarked.
    if (size > kShort) long_.resize(size);
  }
  char& operator[](std::size_t i) { return long_.empty() ? short_[i] : long_[i]; }

 private:
  static constexpr std::size_t kShort = 64;
  std::array<char, kShort> short_{};
  std::vector<char> long_;
};
}  // namespace

double jaro_winkler(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return 0;
  // Letters match only this near to each other: six-letter texts give 6 / 2 - 1 = 2. The inner max
  // keeps the subtraction from wrapping below 0 for one-letter texts.
  const std::size_t range = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
  Marks a_matched(a.size()), b_matched(b.size());
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t from = i > range ? i - range : 0;
    const std::size_t to = std::min(b.size(), i + range + 1);
    for (std::size_t j = from; j < to; ++j) {
      if (b_matched[j] || a[i] != b[j]) continue;
      a_matched[i] = b_matched[j] = true;
      ++matches;
      break;
    }
  }
  if (matches == 0) return 0;
  std::size_t transpositions = 0;
  // Pairs the matched letters in order; both sides have equally many, so `j` stays inside `b`.
  // MARTHA and MARHTA match in 6 and differ in 2, counted as one transposition: jaro 0.944, and
  // 0.961 with their prefix of 3.
  for (std::size_t i = 0, j = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++transpositions;
    ++j;
  }
  const double m = static_cast<double>(matches);
  const double jaro = (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
                       (m - static_cast<double>(transpositions) / 2) / m) /
                      3;
  std::size_t prefix = 0;
  while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  return jaro + static_cast<double>(prefix) * 0.1 * (1 - jaro);
}

bool one_letter_apart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return false;
  std::size_t at = 0;
  while (at < b.size() && a[at] == b[at]) ++at;
  if (at == b.size()) return true;  // the same, or one letter more at the end
  if (a.size() != b.size()) return a.substr(at + 1) == b.substr(at);
  if (a.substr(at + 1) == b.substr(at + 1)) return true;
  // The first test keeps both indexes and the substr at `at + 2` in range.
  return at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at] &&
         a.substr(at + 2) == b.substr(at + 2);
}

bool two_letters_apart(std::string_view a, std::string_view b) {
  constexpr std::size_t kMost = 2;
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > kMost) return false;
  // The slips between each start of `a` and each of `b`, three rows of
  // them at a time (a swap looks two back); only names are measured.
  constexpr std::size_t kLongest = 63;
  // Longer texts are refused even when equal, as a row has no room for them.
  if (a.size() > kLongest) return false;
  std::array<std::array<std::size_t, kLongest + 2>, 3> rows{};
  for (std::size_t j = 0; j <= b.size(); ++j) rows[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    auto& row = rows[i % 3];
    const auto& above = rows[(i + 2) % 3];
    const auto& two_above = rows[(i + 1) % 3];
    row[0] = i;
    std::size_t least = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t misread = above[j - 1] + (a[i - 1] != b[j - 1]);
      row[j] = std::min({misread, above[j] + 1, row[j - 1] + 1});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], two_above[j - 2] + 1);
      least = std::min(least, row[j]);
    }
    // A later row's least is never smaller, and a swap from the row before adds one to at least 2,
    // so the answer is settled.
    if (least > kMost) return false;
  }
  return rows[a.size() % 3][b.size()] <= kMost;
}
