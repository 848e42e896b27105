#include "export/joined_groups.h"

#include <numeric>

namespace {
// The root of `i`'s tree, halving the path on the way so that long chains
// of links stay cheap.
std::uint32_t root_of(std::vector<std::uint32_t>& parent, std::uint32_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}
}  // namespace

std::vector<std::uint32_t> joined_groups(std::uint32_t count, std::span<const JoinedPair> pairs) {
  std::vector<std::uint32_t> parent(count);
  std::iota(parent.begin(), parent.end(), 0u);
  for (const auto& [a, b] : pairs) {
    if (a >= count || b >= count) continue;
    const std::uint32_t ra = root_of(parent, a), rb = root_of(parent, b);
    // The lesser root stays a root, so every root is its group's least index.
    if (ra < rb) {
      parent[rb] = ra;
    } else {
      parent[ra] = rb;
    }
  }
  for (std::uint32_t i = 0; i < count; ++i) parent[i] = root_of(parent, i);
  return parent;
}
