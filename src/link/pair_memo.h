#pragma once

#include <cstdint>
#include <vector>

// What a worker has worked out for two names, kept by the pair's 64-bit
// key: millions of pairs of entries ask about a few hundred thousand
// pairs of names. Open addressing, at most half full, the key and its
// value side by side: a lookup misses the cache once, where a map of
// nodes misses it twice. No key may be all ones (two equal numbers of
// 2^32 - 1), which marks a slot empty.
template <typename Value>
class PairMemo {
 public:
  // The value kept for `key`; where there is none, `make()`'s, kept.
  template <typename Make>
  Value get(std::uint64_t key, Make make) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::size_t at = slot_of(key);
    while (slots_[at].key != kNone) {
      if (slots_[at].key == key) return slots_[at].value;
      at = (at + 1) & (slots_.size() - 1);
    }
    const Value value = make();
    slots_[at] = {key, value};
    ++count_;
    return value;
  }

 private:
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};
  struct Slot {
    std::uint64_t key = kNone;
    Value value{};
  };

  std::size_t slot_of(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift_);
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 512 : slots_.size() * 2);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size /= 2) --shift_;
    for (const Slot& slot : old) {
      if (slot.key == kNone) continue;
      std::size_t at = slot_of(slot.key);
      while (slots_[at].key != kNone) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
};
