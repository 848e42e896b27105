#include "link/name_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {
constexpr std::size_t kBlock = 64 * 1024;

std::uint64_t hash_of(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}
}  // namespace

NamePool::NamePool() : slots_(1024, 0) {
  texts_.emplace_back();
}

NamePool::Id NamePool::intern(std::string_view text) {
  if (text.empty()) return kEmpty;
  const std::uint64_t hash = hash_of(text);
  const std::uint64_t tag = hash & ~std::uint64_t{0xffffffff};
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) {
      const Id id = static_cast<Id>(texts_.size());
      texts_.push_back(keep(text));
      slots_[at] = tag | (std::uint64_t{id} + 1);
      if (texts_.size() * 2 > slots_.size()) grow();
      return id;
    }
    const Id id = static_cast<Id>((slot & 0xffffffff) - 1);
    if ((slot & ~std::uint64_t{0xffffffff}) == tag && texts_[id] == text) return id;
  }
}

std::string_view NamePool::keep(std::string_view text) {
  if (text.size() > block_left_) {
    const std::size_t size = std::max(kBlock, text.size());
    blocks_.push_back(std::make_unique<char[]>(size));
    block_at_ = blocks_.back().get();
    block_left_ = size;
  }
  std::memcpy(block_at_, text.data(), text.size());
  const std::string_view kept(block_at_, text.size());
  block_at_ += text.size();
  block_left_ -= text.size();
  return kept;
}

void NamePool::grow() {
  std::vector<std::uint64_t> slots(slots_.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (Id id = 1; id < texts_.size(); ++id) {
    const std::uint64_t hash = hash_of(texts_[id]);
    std::size_t at = hash & mask;
    while (slots[at] != 0) at = (at + 1) & mask;
    slots[at] = (hash & ~std::uint64_t{0xffffffff}) | (std::uint64_t{id} + 1);
  }
  slots_ = std::move(slots);
}
