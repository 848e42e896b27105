/*
 * Keeps the texts of findings in large blocks and writes findings as lines of output. Adding a
 * finding takes room for the longest its text could be, writes there and gives back what was not
 * used. Clearing rewinds to the first block, so later texts overwrite earlier ones.
 */
#include "cli/finding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
// Large enough that a database's findings need few blocks, small enough
// that a handful of findings costs little.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
}  // namespace

std::uint8_t Findings::file_index(std::string_view file) {
  std::size_t i = 0;
  while (i < files_.size() && files_[i] != file) ++i;
  // Indexes must fit a byte: 256 names get 0 to 255, and one more throws.
  if (i == files_.size()) {
    // A check names its two files and a few left over by a change.
    if (files_.size() > UINT8_MAX) throw std::length_error("findings name too many files");
    files_.emplace_back(file);
  }
  return static_cast<std::uint8_t>(i);
}

// Blocks with too little room left are passed over, and their tails stay unused until clear(). A
// text longer than a block gets a block of its own size.
char* Findings::room_for_text(std::size_t size) {
  while (block_ < blocks_.size() && blocks_[block_].size - block_used_ < size) {
    ++block_;
    block_used_ = 0;
  }
  if (block_ == blocks_.size()) {
    const std::size_t block_size = std::max(kBlockSize, size);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(block_size), block_size});
  }
  char* room = blocks_[block_].bytes.get() + block_used_;
  block_used_ += size;
  return room;
}

// The file names stay, so numbers from file_index remain valid, but texts of findings read earlier
// do not.
void Findings::clear() {
  entries_.clear();
  block_ = 0;
  block_used_ = 0;
}

// Findings about a whole file have record 0 and so come first.
void Findings::sort_by_record() {
  const auto before = [](const Entry& a, const Entry& b) { return a.record < b.record; };
  if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
    std::stable_sort(entries_.begin(), entries_.end(), before);
  }
}

namespace {
constexpr std::string_view kRecord = " record ";
constexpr std::string_view kError = ": error: ";
constexpr std::string_view kWarning = ": warning: ";

char* put(char* out, std::string_view text) {
  return text.empty()
             ? out
             : static_cast<char*>(std::memcpy(out, text.data(), text.size())) + text.size();
}
}  // namespace

// An upper bound: 20 digits hold any 64-bit number, and the warning label, at 11 characters, is
// longer than the error label's 9.
std::size_t finding_line_room(const Finding& finding) {
  return finding.file.size() + kRecord.size() + 20 + kWarning.size() + finding.text.size();
}

char* put_finding_line(char* out, const Finding& finding) {
  return put_finding_after_file(put(out, finding.file), finding);
}

char* put_finding_after_file(char* out, const Finding& finding) {
  if (finding.record != 0) {
    out = put(out, kRecord);
    out = std::to_chars(out, out + 20, finding.record).ptr;
  }
  out = put(out, finding.severity == Finding::Severity::error ? kError : kWarning);
  return put(out, finding.text);
}

// The string is made at the upper bound, then cut to what was written.
std::string finding_line(const Finding& finding) {
  std::string line(finding_line_room(finding), '\0');
  line.resize(static_cast<std::size_t>(put_finding_line(line.data(), finding) - line.data()));
  return line;
}
