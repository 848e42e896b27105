#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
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
  std::string_view text(Id id) const { return *texts_[id]; }
  std::size_t size() const { return texts_.size(); }

 private:
  // A deque's elements stay where they are, so the index may name them.
  std::deque<std::string> storage_;
  std::vector<const std::string*> texts_;
  std::unordered_map<std::string_view, Id> ids_;
};
