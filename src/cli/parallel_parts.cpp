#include "cli/parallel_parts.h"

#include <thread>
#include <vector>

void for_each_part(std::uint64_t first, std::uint64_t last, std::size_t parts,
                   const std::function<void(std::size_t, std::uint64_t, std::uint64_t)>& work) {
  if (last < first || parts == 0) return;
  const std::uint64_t count = last - first + 1;
  const std::uint64_t size = (count + parts - 1) / parts;
  std::vector<std::jthread> threads;
  for (std::size_t part = 1; part < parts && first + part * size <= last; ++part) {
    const std::uint64_t run_first = first + part * size;
    threads.emplace_back(work, part, run_first, std::min(last, run_first + size - 1));
  }
  work(0, first, std::min(last, first + size - 1));
}
