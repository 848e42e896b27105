#pragma once

#include <cstddef>
#include <future>
#include <utility>
#include <vector>

// Runs the work on a thread of its own, or later on this one when the
// machine has no thread to spare.
template <typename Work>
auto beside(Work work) {
  return std::async(std::launch::async | std::launch::deferred, std::move(work));
}

// Runs `work(worker)` on `workers` threads at once, the calling thread
// among them, and waits for them all. The caller keeps a share rather than
// waiting idle: a thread started anew may begin on its starter's
// processor, and on a machine of two the shares would then take turns on
// one processor until the system moved one of them.
template <typename Work>
void on_workers(std::size_t workers, const Work& work) {
  if (workers == 0) return;
  std::vector<std::future<void>> running;
  for (std::size_t w = 1; w < workers; ++w) running.push_back(beside([&work, w] { work(w); }));
  work(0);
  for (std::future<void>& done : running) done.get();
}
