#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// Which of a person file's records the pages' slots name, marked by many
// threads at once, and which of them more than one slot names. A page's
// slots name runs of consecutive records, and a run is marked with one
// atomic operation a word of records rather than one a record.
class NamedRecords {
 public:
  explicit NamedRecords(std::uint64_t records);

  // Marks records first to first + count - 1 named, and those of them
  // already named, named twice. They lie in the file.
  void name(std::uint32_t first, std::size_t count);

  bool named(std::uint64_t p) const { return has(named_, p); }
  bool named_twice(std::uint64_t p) const { return has(twice_, p); }
  bool any_named_twice() const { return any_twice_.load(std::memory_order_relaxed); }
  // The first record from `p` on that no slot names, or one past the last
  // record: a word of named records is passed over at once.
  std::uint64_t next_unnamed(std::uint64_t p) const;

 private:
  using Words = std::vector<std::atomic<std::uint64_t>>;
  static bool has(const Words& words, std::uint64_t p) {
    return p / 64 < words.size() &&
           (words[p / 64].load(std::memory_order_relaxed) >> (p % 64) & 1) != 0;
  }

  std::uint64_t records_;
  Words named_;
  Words twice_;
  std::atomic<bool> any_twice_{false};
};
