#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One fault found in a database by the check: in a file of the database,
// at one of its records (1-based) or, for a finding about the whole file,
// at none. The texts belong to the Findings it was read from.
struct Finding {
  enum class Severity : std::uint8_t { error, warning };

  std::string_view file;
  std::uint64_t record = 0;  // 0: the file as a whole
  Severity severity = Severity::error;
  std::string_view text;
};

// The findings of a check, in the order they were added until reordered. A
// badly damaged database holds hundreds of thousands of them: their texts
// are written one after another into large blocks that never move, rather
// than each into an allocation of its own.
class Findings {
 public:
  class const_iterator;

  // Adds a finding whose text is `pieces` one after another: texts, and
  // numbers written in decimal.
  template <typename... Pieces>
  void add(std::string_view file, std::uint64_t record, Finding::Severity severity,
           const Pieces&... pieces) {
    scratch_.clear();
    (append_piece(pieces), ...);
    add_text(file, record, severity);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  Finding operator[](std::size_t i) const;
  const_iterator begin() const;
  const_iterator end() const;

  // Forgets every finding, keeping the room their texts took for the next.
  void clear();
  // Drops the findings `drop` answers true for.
  template <typename Drop>
  void erase_if(Drop drop) {
    std::erase_if(entries_, [&](const Entry& e) { return drop(finding_of(e)); });
  }
  // Sorts stably by `rank` (a function of the file name, cheap to call), then
  // by record; costs nearly nothing when they are in order already.
  template <typename Rank>
  void sort_by_file_and_record(Rank rank);

 private:
  struct Entry {
    std::uint64_t record;
    const char* text;
    std::uint32_t text_size;
    std::uint8_t file;
    Finding::Severity severity;
  };

  void append_piece(std::string_view text) { scratch_.append(text); }
  template <std::integral Number>
    requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
  void append_piece(Number number) {
    char digits[20];
    scratch_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  }
  void add_text(std::string_view file, std::uint64_t record, Finding::Severity severity);
  std::uint8_t file_index(std::string_view file);
  const char* store_text(std::string_view text);
  Finding finding_of(const Entry& e) const {
    return {files_[e.file], e.record, e.severity, {e.text, e.text_size}};
  }
  void sort_entries(const std::vector<std::uint8_t>& file_ranks);

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };

  std::vector<std::string> files_;
  std::vector<Entry> entries_;
  std::vector<Block> blocks_;
  std::size_t block_ = 0;  // the block texts go into, when there is one
  std::size_t block_used_ = 0;
  std::string scratch_;  // the text being put together
};

class Findings::const_iterator {
 public:
  using difference_type = std::ptrdiff_t;
  using value_type = Finding;

  const_iterator() = default;
  const_iterator(const Findings* findings, std::size_t at) : findings_(findings), at_(at) {}
  Finding operator*() const { return (*findings_)[at_]; }
  const_iterator& operator++() {
    ++at_;
    return *this;
  }
  const_iterator operator++(int) {
    const_iterator was = *this;
    ++at_;
    return was;
  }
  bool operator==(const const_iterator& other) const { return at_ == other.at_; }

 private:
  const Findings* findings_ = nullptr;
  std::size_t at_ = 0;
};

inline Finding Findings::operator[](std::size_t i) const {
  return finding_of(entries_[i]);
}
inline Findings::const_iterator Findings::begin() const {
  return {this, 0};
}
inline Findings::const_iterator Findings::end() const {
  return {this, entries_.size()};
}

template <typename Rank>
void Findings::sort_by_file_and_record(Rank rank) {
  std::vector<std::uint8_t> ranks;
  for (const std::string& file : files_) ranks.push_back(static_cast<std::uint8_t>(rank(file)));
  sort_entries(ranks);
}

// Appends the finding as its line of the check's output, after "DB: ":
// "FILE record N: error: text".
void append_finding_line(std::string& out, const Finding& finding);
std::string finding_line(const Finding& finding);
