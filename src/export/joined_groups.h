#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The groups that `pairs` (of indices below `count`) join, one pair to the
// next: each index's group, named by the least index in it. A pair naming
// an index past `count` joins nothing.
using JoinedPair = std::pair<std::uint32_t, std::uint32_t>;
std::vector<std::uint32_t> joined_groups(std::uint32_t count, std::span<const JoinedPair> pairs);
