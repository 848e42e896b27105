#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    add(file_index(file), record, severity, pieces...);
  }
  // The same of the file that file_index answered `file` for.
  template <typename... Pieces>
  void add(std::uint8_t file, std::uint64_t record, Finding::Severity severity,
           const Pieces&... pieces) {
    const std::size_t room = (piece_room(pieces) + ... + 0);
    char* text = room_for_text(room);
    char* end = text;
    ((end = put_piece(end, pieces)), ...);
    const auto size = static_cast<std::size_t>(end - text);
    block_used_ -= room - size;
    entries_.push_back({record, text, static_cast<std::uint32_t>(size), file, severity});
  }

  // The number findings of `file` are known by here.
  std::uint8_t file_index(std::string_view file);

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
  // Sorts stably by record; costs nearly nothing when they are in order
  // already.
  void sort_by_record();

 private:
  struct Entry {
    std::uint64_t record;
    const char* text;
    std::uint32_t text_size;
    std::uint8_t file;
    Finding::Severity severity;
  };

  // A text is written straight where it is kept, in room for its pieces'
  // longest: a number's is that of any 64-bit number.
  static constexpr std::size_t kNumberRoom = 20;
  static std::size_t piece_room(std::string_view text) { return text.size(); }
  template <std::integral Number>
  requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) static std::size_t
      piece_room(Number) {
    return kNumberRoom;
  }
  static char* put_piece(char* out, std::string_view text) {
    return text.empty()
               ? out
               : static_cast<char*>(std::memcpy(out, text.data(), text.size())) + text.size();
  }
  template <std::integral Number>
  requires(!std::same_as<Number, char> &&
           !std::same_as<Number, bool>) static char* put_piece(char* out, Number number) {
    return std::to_chars(out, out + kNumberRoom, number).ptr;
  }
  // Room for `size` bytes of text that stay where they are.
  char* room_for_text(std::size_t size);
  Finding finding_of(const Entry& e) const {
    return {files_[e.file], e.record, e.severity, {e.text, e.text_size}};
  }

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size;
  };

  std::vector<std::string> files_;
  std::vector<Entry> entries_;
  std::vector<Block> blocks_;
  std::size_t block_ = 0;  // the block texts go into, when there is one
  std::size_t block_used_ = 0;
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

// The finding as its line of the check's output, after "DB: ":
// "FILE record N: error: text".
std::string finding_line(const Finding& finding);
// The same line written at `out`, which has room for finding_line_room
// bytes; answers where it ends.
std::size_t finding_line_room(const Finding& finding);
char* put_finding_line(char* out, const Finding& finding);
// The line without the file's name it begins with.
char* put_finding_after_file(char* out, const Finding& finding);
