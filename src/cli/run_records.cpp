#include "cli/run_records.h"

#include <algorithm>
#include <span>

#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"

namespace {
// Stretches this close are read as one: reading a few records no slot
// names costs less than a read of its own.
constexpr std::uint64_t kJoinedGap = 16;

// Reading into `bytes` from `offset`; what could not be read is zeros,
// which no page's entry is, so the check reports it.
void read_into(const RecordFile& file, std::uint64_t offset, std::span<std::uint8_t> bytes) {
  (void)file.read_at(offset, bytes);
}
}  // namespace

RunRecords::RunRecords(const RecordFile& header_file, const RecordFile& person_file,
                       std::uint64_t person_count)
    : header_file_(header_file), person_file_(person_file), person_count_(person_count) {}

void RunRecords::read(std::uint64_t first, std::uint64_t last) {
  first_page_ = first;
  pages_ = last - first + 1;
  headers_.resize(pages_ * kHeaderRecordSize);
  read_into(header_file_, (first - 1) * kHeaderRecordSize, headers_);
  find_stretches();
  read_stretches();
}

const std::uint8_t* RunRecords::header(std::uint64_t n) const {
  return headers_.data() + (n - first_page_) * kHeaderRecordSize;
}

const std::uint8_t* RunRecords::person(std::uint32_t p) {
  // Slots name records one after another: nearly always in the stretch of
  // the record before.
  if (!stretches_[last_].holds(p)) {
    last_ = static_cast<std::size_t>(
        std::upper_bound(stretches_.begin(), stretches_.end(), p,
                         [](std::uint32_t n, const Stretch& s) { return n < s.first; }) -
        stretches_.begin() - 1);
  }
  const Stretch& stretch = stretches_[last_];
  return persons_.data() + stretch.at + std::size_t{p - stretch.first} * kPersonRecordSize;
}

// Every page's runs of consecutive records, in order of record and joined
// where they overlap or nearly meet.
void RunRecords::find_stretches() {
  stretches_.clear();
  for (std::uint64_t page = 0; page < pages_; ++page) {
    const std::uint8_t* h = headers_.data() + page * kHeaderRecordSize;
    const auto slot = [h](std::size_t i) { return slot_at(h, i); };
    const std::size_t count = slot_count(h);
    for (std::size_t i = 0; i < count;) {
      const std::size_t run = stored_run(slot, i, count, person_count_);
      if (run == 0) {
        ++i;
        continue;
      }
      stretches_.push_back({slot_at(h, i), static_cast<std::uint32_t>(run), 0});
      i += run;
    }
  }
  std::sort(stretches_.begin(), stretches_.end(),
            [](const Stretch& a, const Stretch& b) { return a.first < b.first; });
  std::size_t kept = 0;
  for (const Stretch& s : stretches_) {
    Stretch* last = kept == 0 ? nullptr : &stretches_[kept - 1];
    const std::uint64_t end = last == nullptr ? 0 : std::uint64_t{last->first} + last->count;
    if (last != nullptr && s.first <= end + kJoinedGap) {
      last->count = static_cast<std::uint32_t>(
          std::max<std::uint64_t>(end, std::uint64_t{s.first} + s.count) - last->first);
    } else {
      stretches_[kept++] = s;
    }
  }
  stretches_.resize(kept);
}

void RunRecords::read_stretches() {
  last_ = 0;
  std::size_t bytes = 0;
  for (Stretch& s : stretches_) {
    s.at = bytes;
    bytes += std::size_t{s.count} * kPersonRecordSize;
  }
  persons_.resize(bytes);
  for (const Stretch& s : stretches_) {
    read_into(person_file_, (std::uint64_t{s.first} - 1) * kPersonRecordSize,
              std::span(persons_).subspan(s.at, std::size_t{s.count} * kPersonRecordSize));
  }
}
