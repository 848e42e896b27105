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
