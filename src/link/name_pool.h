#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Every text of a linking run kept once and named by a small number: the
// million entries of a large census share a few thousand surnames, given
// names and places, and two texts are compared by their numbers.
class NamePool {
 public:
  using Id = std::uint32_t;
  // The number of the empty text.
  static constexpr Id kEmpty = 0;

  NamePool();
  NamePool(const NamePool&) = delete;
  NamePool& operator=(const NamePool&) = delete;
  NamePool(NamePool&&) = default;
  NamePool& operator=(NamePool&&) = default;

  // The number of `text`, added when it is new.
  Id intern(std::string_view text);
  std::string_view text(Id id) const { return texts_[id]; }
  std::size_t size() const { return texts_.size(); }

 private:
  std::string_view keep(std::string_view text);
  void grow();

  // The texts' letters, in blocks that never move, so the views may name
  // them.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_left_ = 0;
  char* block_at_ = nullptr;
  std::vector<std::string_view> texts_;
  // Open addressing, at most half full: each slot the text's number plus
  // one in its low half, 0 where empty, and the high half of the text's
  // hash, which settles most lookups without reading the text. A lookup
  // among millions of texts then misses the cache once, not three times.
  std::vector<std::uint64_t> slots_;
};
