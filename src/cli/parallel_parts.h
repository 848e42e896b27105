#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Splits the numbers first to last (inclusive) into `parts` runs of nearly
// equal length and calls `work(part, run_first, run_last)` for each, every
// part on a thread of its own but the first, which runs on the caller's.
// Returns when all are done. A part without numbers is not called.
void for_each_part(std::uint64_t first, std::uint64_t last, std::size_t parts,
                   const std::function<void(std::size_t, std::uint64_t, std::uint64_t)>& work);
