#include "cli/finding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
// Large enough that a database's findings need few blocks, small enough
// that a handful of findings costs little.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
}  // namespace

void Findings::add_text(std::string_view file, std::uint64_t record,
                        Finding::Severity severity) {
  const std::uint8_t index = file_index(file);
  entries_.push_back(
      {record, store_text(scratch_), static_cast<std::uint32_t>(scratch_.size()), index, severity});
}

std::uint8_t Findings::file_index(std::string_view file) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i] == file) return static_cast<std::uint8_t>(i);
  }
  // A check names its two files and a few left over by a change.
  if (files_.size() > UINT8_MAX) throw std::length_error("findings name too many files");
  files_.emplace_back(file);
  return static_cast<std::uint8_t>(files_.size() - 1);
}

const char* Findings::store_text(std::string_view text) {
  while (block_ < blocks_.size() && blocks_[block_].size - block_used_ < text.size()) {
    ++block_;
    block_used_ = 0;
  }
  if (block_ == blocks_.size()) {
    const std::size_t size = std::max(kBlockSize, text.size());
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
  }
  char* stored = blocks_[block_].bytes.get() + block_used_;
  std::memcpy(stored, text.data(), text.size());
  block_used_ += text.size();
  return stored;
}

void Findings::clear() {
  entries_.clear();
  block_ = 0;
  block_used_ = 0;
}

void Findings::sort_entries(const std::vector<std::uint8_t>& file_ranks) {
  const auto before = [&](const Entry& a, const Entry& b) {
    const std::uint8_t rank_a = file_ranks[a.file], rank_b = file_ranks[b.file];
    return rank_a != rank_b ? rank_a < rank_b : a.record < b.record;
  };
  if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
    std::stable_sort(entries_.begin(), entries_.end(), before);
  }
}

void append_finding_line(std::string& out, const Finding& finding) {
  out += finding.file;
  if (finding.record != 0) {
    char digits[20];
    out += " record ";
    out.append(digits, std::to_chars(digits, digits + sizeof digits, finding.record).ptr);
  }
  out += finding.severity == Finding::Severity::error ? ": error: " : ": warning: ";
  out += finding.text;
}

std::string finding_line(const Finding& finding) {
  std::string line;
  append_finding_line(line, finding);
  return line;
}
