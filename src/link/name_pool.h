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

  // Asks the processor for the place `text` would be looked up in, so that
  // the lookups of a page's names wait for memory together rather than
  // each in turn.
  void prefetch(std::string_view text) const;

 private:
  std::string_view keep(std::string_view text);
  void grow();

  // The texts' letters, in blocks that never move, so the views may name
  // them.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_left_ = 0;
  char* block_at_ = nullptr;
  std::vector<std::string_view> texts_;
  // Open addressing, at most two thirds full. Each slot holds a text's number
  // plus one (0 where empty), a check made of its hash and length, and its
  // first bytes, which are all of nearly every name: a lookup among
  // hundreds of thousands of texts then reads one place in memory rather
  // than the slot, the text's view and its letters each in turn.
  struct Slot {
    std::uint32_t id = 0;
    std::uint32_t check = 0;
    std::uint64_t words[3] = {};
  };
  struct Key;
  static Key key_of(std::string_view text);
  bool holds(const Slot& slot, const Key& key, std::string_view text) const;
  std::vector<Slot> slots_;
};
