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
// Every position once, in order, whatever the cut: one that moves the
// ends of many runs to one place leaves those runs empty.
TEST(OnWorkersInTurn, EveryPositionOnceInOrder) {
  struct Case {
    std::size_t count, least, cut_to;  // cut_to 0: cut where asked
  };
  for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 0}, Case{100'000, 10, 0},
                        Case{100'000, 10, 90'000}, Case{5, 8, 0}}) {
    const std::vector<std::size_t> made = on_workers_in_turn<std::size_t>(
        c.count, c.least,
        [&](std::size_t worker, std::size_t first, std::size_t last) {
          EXPECT_LT(worker, report_workers());
          std::vector<std::size_t> positions(last - first);
          std::iota(positions.begin(), positions.end(), first);
          return positions;
        },
        [&](std::size_t k) { return c.cut_to ? std::max(k, c.cut_to) : k; });
    std::vector<std::size_t> expected(c.count);
    std::iota(expected.begin(), expected.end(), std::size_t{0});
    EXPECT_EQ(made, expected) << c.count << " " << c.cut_to;
  }
}
}  // namespace
