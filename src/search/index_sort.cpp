#include "search/index_sort.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace {
constexpr std::size_t kKeyWords = std::tuple_size_v<decltype(IndexEntry::key)> / 8;
// The key's words, then the tie as one more word.
constexpr std::size_t kLevels = kKeyWords + 1;
// Runs this short are sorted by comparison: a radix pass costs more than
// their few comparisons.
constexpr std::size_t kShortRun = 32;

// The tie of equal keys as one number that orders as record, header_no and
// slot do, in that order.
std::uint64_t tie_word(const IndexEntry& entry) {
  return std::uint64_t{entry.record} << 24 | std::uint64_t{entry.header_no} << 8 | entry.slot;
}

std::uint64_t level_word(const IndexEntry& entry, std::size_t level) {
  return level < kKeyWords ? index_key_word(entry, level) : tie_word(entry);
}

unsigned byte_of(std::uint64_t word, std::size_t byte) {
  return static_cast<unsigned>(word >> (8 * byte)) & 0xFF;
}
}  // namespace

std::size_t index_bucket(const IndexEntry& entry) {
  return std::size_t{entry.key[0]} << 8 | entry.key[1];
}

void IndexSorter::reserve(std::size_t entries) {
  items_.reserve(entries);
  scratch_.reserve(entries);
  sorted_.reserve(entries);
}

void IndexSorter::sort(std::span<IndexEntry> entries) {
  entries_ = entries;
  items_.resize(entries.size());
  scratch_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    items_[i] = {level_word(entries[i], 0), static_cast<std::uint32_t>(i)};
  }
  sort_level(0, entries.size(), 0);
  sorted_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) sorted_[i] = entries[items_[i].entry];
  std::copy(sorted_.begin(), sorted_.end(), entries.begin());
}

// The items from `first` on share the words of the levels above `level`;
// their words at `level` are in place when level is 0.
void IndexSorter::sort_level(std::size_t first, std::size_t count, std::size_t level) {
  const auto items = std::span(items_).subspan(first, count);
  if (count <= kShortRun) {
    std::sort(items.begin(), items.end(), [this](const Item& a, const Item& b) {
      return index_order_before(entries_[a.entry], entries_[b.entry]);
    });
    return;
  }
  if (level > 0) {
    for (Item& item : items) item.word = level_word(entries_[item.entry], level);
  }
  sort_by_words(first, count);
  // Items of equal ties are one entry named twice: nothing is left to order.
  if (level + 1 == kLevels) return;
  for (std::size_t run = 0; run < count;) {
    std::size_t end = run + 1;
    while (end < count && items[end].word == items[run].word) ++end;
    if (end - run > 1) sort_level(first + run, end - run, level + 1);
    run = end;
  }
}

// A stable least-significant-byte-first radix sort, with a pass only for
// the bytes in which the words differ: names of one alphabet padded with
// spaces share many of them.
void IndexSorter::sort_by_words(std::size_t first, std::size_t count) {
  auto from = std::span(items_).subspan(first, count);
  auto to = std::span(scratch_).subspan(first, count);
  std::uint64_t differing = 0;
  for (const Item& item : from) differing |= item.word ^ from[0].word;
  bool in_scratch = false;
  for (std::size_t byte = 0; byte < 8; ++byte) {
    if (byte_of(differing, byte) == 0) continue;
    std::array<std::uint32_t, 256> place{};
    for (const Item& item : from) ++place[byte_of(item.word, byte)];
    std::uint32_t next = 0;
    for (std::uint32_t& p : place) next += std::exchange(p, next);
    for (const Item& item : from) to[place[byte_of(item.word, byte)]++] = item;
    std::swap(from, to);
    in_scratch = !in_scratch;
  }
  if (in_scratch) std::copy(from.begin(), from.end(), to.begin());
}
