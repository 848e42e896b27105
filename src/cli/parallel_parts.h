#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Splits the numbers first to last (inclusive) into runs of `run_length`
// (the last perhaps shorter), numbered from 0 in order, and calls
// `work(worker, run, run_first, run_last)` once for each, on `workers`
// threads numbered from 0 (0 the caller's) that each take the next run as
// they finish one: runs that cost more than others do not leave a thread
// idle. Once a run's work and that of every run before it are done,
// `in_order(run)` is called for it: for every run in order, one call at a
// time, on one of the threads, while the others go on working. Returns when
// all are done.
void for_each_run(
    std::uint64_t first, std::uint64_t last, std::uint64_t run_length, std::size_t workers,
    const std::function<void(std::size_t, std::size_t, std::uint64_t, std::uint64_t)>& work,
    const std::function<void(std::size_t)>& in_order);

// The number of runs for_each_run makes of first to last.
std::size_t run_count(std::uint64_t first, std::uint64_t last, std::uint64_t run_length);
