#include "link/name_pool.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
constexpr std::size_t kBlock = 64 * 1024;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 29;
}

template <typename T>
std::uint64_t load(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The (up to) eight bytes of `text` from `at` on as a little-endian word,
// zeros past its end. Read by loads that may overlap, never past the text,
// rather than copied into a word first: a word read back straight after
// its bytes were stored one by one waits for them.
std::uint64_t word_at(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const char* p = text.data() + at;
  const std::size_t left = text.size() - at;
  if (left >= 8) return load<std::uint64_t>(p);
  if (left >= 4)
    return load<std::uint32_t>(p) | load<std::uint32_t>(p + left - 4) << 8 * (left - 4);
  const auto byte = [&](std::size_t k) {
    return std::uint64_t{static_cast<unsigned char>(p[k])} << 8 * k;
  };
  return byte(0) | byte(left / 2) | byte(left - 1);
}
}  // namespace

// A text as the slots hold it: its first bytes as words, zeros after its
// end, and its hash, of every byte.
struct NamePool::Key {
  std::uint64_t words[3] = {};
  std::uint64_t hash = 0;
  std::uint32_t check = 0;
};

NamePool::Key NamePool::key_of(std::string_view text) {
  Key key;
  constexpr std::size_t kHeld = sizeof key.words;
  std::uint64_t hash = text.size() * 0xff51afd7ed558ccd;
  for (std::size_t k = 0; k < std::size(key.words); ++k) {
    key.words[k] = word_at(text, k * 8);
    hash = mixed(hash, key.words[k]);
  }
  for (std::size_t at = kHeld; at < text.size(); at += 8) hash = mixed(hash, word_at(text, at));
  hash ^= hash >> 32;
  key.hash = hash * 0xc4ceb9fe1a85ec53;
  key.check =
      static_cast<std::uint32_t>(key.hash >> 40 << 8 | std::min<std::size_t>(text.size(), 255));
  return key;
}

bool NamePool::holds(const Slot& slot, const Key& key, std::string_view text) const {
  return slot.check == key.check && slot.words[0] == key.words[0] &&
         slot.words[1] == key.words[1] && slot.words[2] == key.words[2] &&
         (text.size() <= sizeof key.words || texts_[slot.id - 1] == text);
}

NamePool::NamePool() : slots_(1024) {
  texts_.emplace_back();
}

NamePool::Id NamePool::intern(std::string_view text) {
  if (text.empty()) return kEmpty;
  const Key key = key_of(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = key.hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.id == 0) {
      const Id id = static_cast<Id>(texts_.size());
      texts_.push_back(keep(text));
      slot = {id + 1, key.check, {key.words[0], key.words[1], key.words[2]}};
      if (texts_.size() * 3 > slots_.size() * 2) grow();
      return id;
    }
    if (holds(slot, key, text)) return slot.id - 1;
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

void NamePool::prefetch(std::string_view text) const {
  if (!text.empty()) __builtin_prefetch(&slots_[key_of(text).hash & (slots_.size() - 1)]);
}

void NamePool::grow() {
  std::vector<Slot> slots(slots_.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.id == 0) continue;
    std::size_t at = key_of(texts_[slot.id - 1]).hash & mask;
    while (slots[at].id != 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}
