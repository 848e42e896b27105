#include "cli/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Which runs are done, and the one thread at a time that hands them on.
class InOrder {
 public:
  InOrder(std::size_t runs, const std::function<void(std::size_t)>& hand_on)
      : done_(runs), hand_on_(hand_on) {}

  // A thread that finds another handing runs on leaves this one to it.
  void done(std::size_t run) {
    {
      const std::lock_guard lock(mutex_);
      done_[run] = true;
      if (handing_on_) return;
      handing_on_ = true;
    }
    for (std::size_t next = next_ready(); next < done_.size(); next = next_ready()) {
      hand_on_(next);
    }
  }

 private:
  // The next run to hand on, or none (the size) when it is not done yet, in
  // which case this thread stops handing on.
  std::size_t next_ready() {
    const std::lock_guard lock(mutex_);
    if (next_ < done_.size() && done_[next_]) return next_++;
    handing_on_ = false;
    return done_.size();
  }

  std::mutex mutex_;
  std::vector<bool> done_;
  std::size_t next_ = 0;
  bool handing_on_ = false;
  const std::function<void(std::size_t)>& hand_on_;
};
}  // namespace

std::size_t run_count(std::uint64_t first, std::uint64_t last, std::uint64_t run_length) {
  if (last < first || run_length == 0) return 0;
  return static_cast<std::size_t>((last - first) / run_length + 1);
}

void for_each_run(
    std::uint64_t first, std::uint64_t last, std::uint64_t run_length, std::size_t workers,
    const std::function<void(std::size_t, std::size_t, std::uint64_t, std::uint64_t)>& work,
    const std::function<void(std::size_t)>& in_order) {
  const std::size_t runs = run_count(first, last, run_length);
  InOrder order(runs, in_order);
  std::atomic<std::size_t> next{0};
  const auto take_runs = [&](std::size_t worker) {
    for (std::size_t run = next++; run < runs; run = next++) {
      const std::uint64_t run_first = first + run * run_length;
      work(worker, run, run_first, std::min(last, run_first + run_length - 1));
      order.done(run);
    }
  };
  std::vector<std::jthread> threads;
  for (std::size_t worker = 1; worker < std::min(workers, runs); ++worker) {
    threads.emplace_back(take_runs, worker);
  }
  take_runs(0);
}
