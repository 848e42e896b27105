#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

// One step of an alignment of two sequences: an item of each paired, or an
// item of one side alone (the other is kUnpaired).
inline constexpr std::size_t kUnpaired = std::numeric_limits<std::size_t>::max();
struct AlignedPair {
  std::size_t a = kUnpaired;
  std::size_t b = kUnpaired;
  bool operator==(const AlignedPair&) const = default;
};

// What the alignment knows of the items. `score(i, j)` is how well item i
// of A pairs with item j of B: 1 for twins, down to 0 for items that must
// not be paired. `key_a(i)` and `key_b(j)` are equal for twins.
struct AlignmentItems {
  std::size_t a_count = 0;
  std::size_t b_count = 0;
  std::function<std::uint64_t(std::size_t)> key_a;
  std::function<std::uint64_t(std::size_t)> key_b;
  std::function<double(std::size_t, std::size_t)> score;
  // Pairs that score this much at either end of a stretch between anchors
  // are taken as they come, without a search: where the sequences run
  // along together, item by item, the work stays linear.
  double near = 1.0;
};

// Aligns the two sequences in order, as diff aligns lines: every item of
// each side appears once, in its order, paired or alone, and the pairs
// chosen score the most together. Items whose key occurs once on each side
// and that are twins anchor the alignment (the longest run of such anchors
// in order, as patience diff takes them); between anchors, after the near
// pairs at either end, the pairs are chosen by dynamic programming, over
// stretches small enough that the work stays near linear in the lengths
// where the sequences mostly agree.
std::vector<AlignedPair> align_sequences(const AlignmentItems& items);
