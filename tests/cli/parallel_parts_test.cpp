#include "cli/parallel_parts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {
struct Split {
  std::uint64_t first, last, run_length;
  std::size_t workers;
};

// Every number in exactly one run, the runs handed on in order, each only
// once its work and that of the runs before it are done, however long each
// run takes and however many threads share them.
TEST(ForEachRun, EachRunOnceAndHandedOnInOrder) {
  for (const Split& s : {Split{2, 65535, 128, 4}, Split{1, 10, 3, 2}, Split{5, 5, 128, 8},
                         Split{1, 100, 1, 3}, Split{1, 64, 64, 2}, Split{7, 6, 4, 2}}) {
    SCOPED_TRACE(std::to_string(s.first) + ".." + std::to_string(s.last));
    const std::size_t runs = run_count(s.first, s.last, s.run_length);
    std::vector<int> seen(s.last + 2);
    std::vector<bool> done(runs);
    std::vector<std::size_t> handed_on;
    std::mutex mutex;
    for_each_run(
        s.first, s.last, s.run_length, s.workers,
        [&](std::size_t worker, std::size_t run, std::uint64_t first, std::uint64_t last) {
          EXPECT_LT(worker, s.workers);
          EXPECT_EQ(first, s.first + run * s.run_length);
          // Later runs are quicker, so that they are done first.
          std::this_thread::sleep_for(std::chrono::microseconds(run % 5 == 0 ? 300 : 0));
          const std::lock_guard lock(mutex);
          for (std::uint64_t n = first; n <= last; ++n) ++seen[n];
          done[run] = true;
        },
        [&](std::size_t run) {
          const std::lock_guard lock(mutex);
          for (std::size_t r = 0; r <= run; ++r) EXPECT_TRUE(done[r]) << r;
          handed_on.push_back(run);
        });
    for (std::uint64_t n = s.first; n <= s.last; ++n) ASSERT_EQ(seen[n], 1) << n;
    std::vector<std::size_t> in_order(runs);
    for (std::size_t r = 0; r < runs; ++r) in_order[r] = r;
    EXPECT_EQ(handed_on, in_order);
  }
}
}  // namespace
