#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <thread>
#include <vector>

#include "report/pieces_in_order.h"

// Runs `work(part, first, last)` over runs of the positions 0 to `count`,
// each run of at least `least` positions, every run on a worker of its
// own; returns the number of runs. `cut(position)` moves a run's end to
// where work may be split (the next household, say).
template <typename Work, typename Cut>
std::size_t for_each_run(std::size_t count, std::size_t least, Work work, Cut cut) {
  const std::size_t parts = std::min(report_workers(), std::max<std::size_t>(1, count / least));
  std::vector<std::size_t> ends = {0};
  for (std::size_t part = 1; part < parts; ++part) ends.push_back(cut(count * part / parts));
  ends.push_back(count);
  std::vector<std::thread> threads;
  const auto run = [&](std::size_t part) {
    work(part, ends[part], std::max(ends[part], ends[part + 1]));
  };
  for (std::size_t part = 1; part < parts; ++part) threads.emplace_back(run, part);
  run(0);
  for (std::thread& t : threads) t.join();
  return parts;
}

// Runs `work(first, last)` as for_each_run does and gives back what each
// run made in the order of the runs: the result does not depend on how
// many there were.
template <typename T, typename Work, typename Cut>
std::vector<T> on_workers(std::size_t count, std::size_t least, Work work, Cut cut) {
  std::vector<std::vector<T>> made(report_workers());
  for_each_run(
      count, least,
      [&](std::size_t part, std::size_t first, std::size_t last) {
        made[part] = work(first, last);
      },
      cut);
  std::vector<T> all;
  for (std::vector<T>& some : made) std::move(some.begin(), some.end(), std::back_inserter(all));
  return all;
}

// Runs `work(worker, first, last)` over runs of the positions 0 to
// `count`, `cut` placing their ends as for_each_run's, and gives back what
// each run made in the order of the runs. There are a few runs for each
// worker, which takes them in turn (worker w the runs w, w + workers, ...):
// work heavier in some stretches than in others is still shared evenly,
// and a worker may keep what it learns from one run for its next.
template <typename T, typename Work, typename Cut>
std::vector<T> on_workers_in_turn(std::size_t count, std::size_t least, Work work, Cut cut) {
  constexpr std::size_t kRunsEach = 4;
  const std::size_t most = std::max<std::size_t>(1, count / least);
  const std::size_t workers = std::min(report_workers(), most);
  const std::size_t runs = workers == 1 ? 1 : std::min(workers * kRunsEach, most);
  std::vector<std::size_t> ends = {0};
  for (std::size_t run = 1; run < runs; ++run)
    ends.push_back(std::max(ends.back(), cut(count * run / runs)));
  ends.push_back(std::max(ends.back(), count));
  std::vector<std::vector<T>> made(runs);
  const auto take_turns = [&](std::size_t worker) {
    for (std::size_t run = worker; run < runs; run += workers)
      made[run] = work(worker, ends[run], ends[run + 1]);
  };
  std::vector<std::thread> threads;
  for (std::size_t worker = 1; worker < workers; ++worker) threads.emplace_back(take_turns, worker);
  take_turns(0);
  for (std::thread& t : threads) t.join();
  std::vector<T> all;
  for (std::vector<T>& some : made) std::move(some.begin(), some.end(), std::back_inserter(all));
  return all;
}

// Sorts `items` as std::sort does, a run on each worker, the runs then
// merged: for elements no two of which are equal, the same order.
template <typename T, typename Less>
void sort_on_workers(std::vector<T>& items, Less less) {
  std::vector<std::size_t> ends(report_workers() + 1, items.size());
  const std::size_t parts = for_each_run(
      items.size(), 1 << 16,
      [&](std::size_t part, std::size_t first, std::size_t last) {
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(first),
                  items.begin() + static_cast<std::ptrdiff_t>(last), less);
        ends[part] = last;
      },
      [](std::size_t k) { return k; });
  const auto at = [&](std::size_t k) { return items.begin() + static_cast<std::ptrdiff_t>(k); };
  for (std::size_t part = 1; part < parts; ++part) {
    std::inplace_merge(at(0), at(ends[part - 1]), at(ends[part]), less);
  }
}
