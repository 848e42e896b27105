#include "compare/sequence_alignment.h"

#include <algorithm>
#include <unordered_map>

namespace {
// The most cells one stretch's table may have; a longer stretch is cut in
// two at its middle, which costs a little exactness where two long
// sequences share no anchor at all and keeps the work and memory bounded.
constexpr std::size_t kMaxCells = std::size_t{1} << 22;

struct Stretch {
  std::size_t a_first, a_end, b_first, b_end;
};

struct KeyCount {
  std::size_t count = 0;
  std::size_t index = 0;
};

std::unordered_map<std::uint64_t, KeyCount> count_keys(
    std::size_t first, std::size_t end, const std::function<std::uint64_t(std::size_t)>& key) {
  std::unordered_map<std::uint64_t, KeyCount> keys;
  keys.reserve(end - first);
  for (std::size_t i = first; i < end; ++i) {
    KeyCount& k = keys[key(i)];
    ++k.count;
    k.index = i;
  }
  return keys;
}

// The twins of the stretch whose keys are unique in it on both sides, the
// longest run of them that rises on both sides (patience sorting over B's
// positions).
std::vector<AlignedPair> anchors(const AlignmentItems& items, const Stretch& s) {
  const auto in_a = count_keys(s.a_first, s.a_end, items.key_a);
  const auto in_b = count_keys(s.b_first, s.b_end, items.key_b);
  std::vector<AlignedPair> candidates;
  for (std::size_t i = s.a_first; i < s.a_end; ++i) {
    const std::uint64_t key = items.key_a(i);
    const auto b = in_b.find(key);
    if (in_a.at(key).count != 1 || b == in_b.end() || b->second.count != 1) continue;
    if (items.score(i, b->second.index) >= 1.0) candidates.push_back({i, b->second.index});
  }
  // tails[k]: the candidate ending the best rising run of length k + 1.
  std::vector<std::size_t> tails;
  std::vector<std::size_t> before(candidates.size(), kUnpaired);
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const auto place =
        std::lower_bound(tails.begin(), tails.end(), candidates[c].b,
                         [&](std::size_t t, std::size_t b) { return candidates[t].b < b; });
    if (place != tails.begin()) before[c] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(c);
    } else {
      *place = c;
    }
  }
  std::vector<AlignedPair> run;
  for (std::size_t c = tails.empty() ? kUnpaired : tails.back(); c != kUnpaired; c = before[c]) {
    run.push_back(candidates[c]);
  }
  std::reverse(run.begin(), run.end());
  return run;
}

void leave_alone(const Stretch& s, std::vector<AlignedPair>& out) {
  for (std::size_t i = s.a_first; i < s.a_end; ++i) out.push_back({i, kUnpaired});
  for (std::size_t j = s.b_first; j < s.b_end; ++j) out.push_back({kUnpaired, j});
}

// The best pairing of one stretch: the classic table of best scores of
// every pair of prefixes, read back from its far corner.
// Takes the near pairs at the start and the end of `s` and narrows it to
// what lies between them; answers the pairs at the end, in order.
std::vector<AlignedPair> take_near_ends(const AlignmentItems& items, Stretch& s,
                                        std::vector<AlignedPair>& out) {
  while (s.a_first < s.a_end && s.b_first < s.b_end &&
         items.score(s.a_first, s.b_first) >= items.near) {
    out.push_back({s.a_first++, s.b_first++});
  }
  std::vector<AlignedPair> tail;
  while (s.a_first < s.a_end && s.b_first < s.b_end &&
         items.score(s.a_end - 1, s.b_end - 1) >= items.near) {
    tail.push_back({--s.a_end, --s.b_end});
  }
  std::reverse(tail.begin(), tail.end());
  return tail;
}

void search_stretch(const AlignmentItems& items, const Stretch& s, std::vector<AlignedPair>& out);

// The near pairs at either end of the stretch, and the best pairing of
// what lies between them.
void align_stretch(const AlignmentItems& items, Stretch s, std::vector<AlignedPair>& out) {
  const std::vector<AlignedPair> tail = take_near_ends(items, s, out);
  search_stretch(items, s, out);
  out.insert(out.end(), tail.begin(), tail.end());
}

void search_stretch(const AlignmentItems& items, const Stretch& s, std::vector<AlignedPair>& out) {
  const std::size_t n = s.a_end - s.a_first;
  const std::size_t m = s.b_end - s.b_first;
  if (n == 0 || m == 0) return leave_alone(s, out);
  if ((n + 1) * (m + 1) > kMaxCells) {
    const std::size_t a_middle = s.a_first + n / 2;
    const std::size_t b_middle = s.b_first + m / 2;
    search_stretch(items, {s.a_first, a_middle, s.b_first, b_middle}, out);
    search_stretch(items, {a_middle, s.a_end, b_middle, s.b_end}, out);
    return;
  }
  enum Move : std::uint8_t { a_alone, b_alone, paired };
  const std::size_t width = m + 1;
  std::vector<double> best((n + 1) * width, 0.0);
  std::vector<Move> move((n + 1) * width, a_alone);
  for (std::size_t j = 1; j <= m; ++j) move[j] = b_alone;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cell = i * width + j;
      best[cell] = best[cell - width];
      move[cell] = a_alone;
      if (best[cell - 1] > best[cell]) {
        best[cell] = best[cell - 1];
        move[cell] = b_alone;
      }
      const double score = items.score(s.a_first + i - 1, s.b_first + j - 1);
      if (score > 0 && best[cell - width - 1] + score >= best[cell]) {
        best[cell] = best[cell - width - 1] + score;
        move[cell] = paired;
      }
    }
  }
  std::vector<AlignedPair> steps;
  for (std::size_t i = n, j = m; i > 0 || j > 0;) {
    const Move step = move[i * width + j];
    const std::size_t a = s.a_first + i - 1, b = s.b_first + j - 1;
    if (step == paired) {
      steps.push_back({a, b});
      --i, --j;
    } else if (step == a_alone) {
      steps.push_back({a, kUnpaired});
      --i;
    } else {
      steps.push_back({kUnpaired, b});
      --j;
    }
  }
  out.insert(out.end(), steps.rbegin(), steps.rend());
}
}  // namespace

std::vector<AlignedPair> align_sequences(const AlignmentItems& items) {
  std::vector<AlignedPair> out;
  out.reserve(std::max(items.a_count, items.b_count));
  // Two transcriptions that run along together all the way are paired at
  // once, without the anchors' tables.
  Stretch rest{0, items.a_count, 0, items.b_count};
  const std::vector<AlignedPair> tail = take_near_ends(items, rest, out);
  for (const AlignedPair& anchor : anchors(items, rest)) {
    align_stretch(items, {rest.a_first, anchor.a, rest.b_first, anchor.b}, out);
    out.push_back(anchor);
    rest.a_first = anchor.a + 1;
    rest.b_first = anchor.b + 1;
  }
  align_stretch(items, rest, out);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}
