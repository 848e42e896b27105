#include "link/workers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>

namespace {
// Sizes below one worker's least run, at it, and a few runs' worth.
TEST(SortOnWorkers, TheOrderStdSortGives) {
  for (std::size_t size : {0, 1, 1 << 16, (1 << 16) + 1, 300'007}) {
    std::vector<std::uint32_t> items(size);
    std::iota(items.begin(), items.end(), 0u);
    std::shuffle(items.begin(), items.end(), std::mt19937(static_cast<unsigned>(size)));
    std::vector<std::uint32_t> expected = items;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    sort_on_workers(items, std::greater<>());
    EXPECT_EQ(items, expected) << size;
  }
}
}  // namespace
