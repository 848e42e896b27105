/*
 * Keeps two bitmaps of 64 records a word: naming a record sets its bit in the first, and naming it
 * again, found from the old value of the same atomic OR, sets it in the second. The operations are
 * relaxed, so readers must synchronize with the naming threads, as by joining them, to see every
 * mark.
 */
#include "cli/named_records.h"

#include <algorithm>
#include <bit>

NamedRecords::NamedRecords(std::uint64_t records)
    : records_(records), named_(records / 64 + 1), twice_(named_.size()) {}

std::uint64_t NamedRecords::next_unnamed(std::uint64_t p) const {
  for (std::uint64_t w = p / 64; w < named_.size(); ++w) {
    std::uint64_t unnamed = ~named_[w].load(std::memory_order_relaxed);
    if (w == p / 64) unnamed &= ~std::uint64_t{0} << (p % 64);
    if (unnamed != 0) {
      return std::min(w * 64 + static_cast<std::uint64_t>(std::countr_zero(unnamed)), records_ + 1);
    }
  }
  return records_ + 1;
}

void NamedRecords::name(std::uint32_t first, std::size_t count) {
  std::uint64_t p = first;
  const std::uint64_t end = p + count;
  while (p < end) {
    const std::uint64_t bits = std::min<std::uint64_t>(end - p, 64 - p % 64);
    // A run from 60 of 10 records takes bits 60 to 63, then bits 0 to 5 of the next word. A full
    // word is a case apart because shifting by 64 is undefined.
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
