#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "search/index_order.h"
#include "search/uninitialized_allocator.h"

// Index order reached by the bytes of the keys rather than by comparing
// whole entries: a census has thousands of entries of one name, and a
// comparison sort pays the whole key and the tie for each of their many
// comparisons.

// The first two bytes of the surname: in index order every entry of a lower
// bucket comes before every entry of a higher one, so that buckets can be
// gathered apart and sorted each on its own.
inline constexpr std::size_t kIndexBuckets = std::size_t{1} << 16;
std::size_t index_bucket(const IndexEntry& entry);

// Sorts entries into index order, exactly as index_order_before orders
// them. The key is taken eight bytes at a time: the entries are sorted by a
// stable radix sort on those bytes that differ among them, then each run of
// equal bytes by the next eight, and the runs of equal keys by their tie.
// Short runs are sorted by comparison. The working memory is kept from one
// call to the next, so that a thread that sorts many buckets asks for it
// once.
class IndexSorter {
 public:
  // Makes room at once for sorting up to `entries` entries at a time.
  void reserve(std::size_t entries);
  void sort(std::span<IndexEntry> entries);

 private:
  // One entry to sort: the eight bytes of its key at the level being
  // sorted, as a number that orders as they do, and where the entry lies.
  struct Item {
    std::uint64_t word;
    std::uint32_t entry;
  };

  void sort_level(std::size_t first, std::size_t count, std::size_t level);
  void sort_by_words(std::size_t first, std::size_t count);

  using Items = std::vector<Item, UninitializedAllocator<Item>>;

  std::span<IndexEntry> entries_;
  Items items_;
  Items scratch_;
  IndexEntries sorted_;
};
