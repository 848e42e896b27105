#include "cli/named_records.h"

#include <algorithm>

NamedRecords::NamedRecords(std::uint64_t records)
    : named_(records / 64 + 1), twice_(named_.size()) {}

void NamedRecords::name(std::uint32_t first, std::size_t count) {
  std::uint64_t p = first;
  const std::uint64_t end = p + count;
  while (p < end) {
    const std::uint64_t bits = std::min<std::uint64_t>(end - p, 64 - p % 64);
    const std::uint64_t mask = (bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1)
                               << (p % 64);
    const std::uint64_t again = named_[p / 64].fetch_or(mask, std::memory_order_relaxed) & mask;
    if (again != 0) {
      twice_[p / 64].fetch_or(again, std::memory_order_relaxed);
      any_twice_.store(true, std::memory_order_relaxed);
    }
    p += bits;
  }
}
