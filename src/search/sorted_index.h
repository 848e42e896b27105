#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "search/index_order.h"

// The entries of the person index in index order, kept in the runs the
// workers gathered them in: each run is sorted where it lies, and a note of
// which run gives each next entry stands for the merged order. A census has
// more than a million entries; one array more of them would be as many
// megabytes of memory asked anew of the system, whose first touch costs
// more than the sort.
class SortedIndex {
 public:
  // Lays each run out by bucket on a thread of its own, then sorts the
  // buckets' stretches and notes the merged order on `parts` threads.
  SortedIndex(std::vector<std::vector<IndexEntry>> runs, std::size_t parts);

  std::size_t size() const { return from_run_.size(); }

  // Where each run stands at every `stride`-th entry of the order: row k
  // holds, for each run, how many of its entries come before entry
  // k * stride.
  std::vector<std::vector<std::size_t>> run_places_every(std::size_t stride) const;

  // Copies `to.size()` entries of the order, from entry `first`, into `to`;
  // `places` holds where each run stands at `first`, and is moved on.
  void copy(std::size_t first, std::vector<std::size_t>& places, std::span<IndexEntry> to) const;

  // The whole order in one array.
  IndexEntries in_order() const;

 private:
  std::vector<std::vector<IndexEntry>> runs_;
  std::vector<std::uint16_t, UninitializedAllocator<std::uint16_t>> from_run_;
};
