#include "search/sorted_index.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>
#include <utility>

#include "search/index_sort.h"
#include "search/on_workers.h"

namespace {
// Where each bucket starts in a run laid out bucket by bucket; the last
// holds the number of entries.
using BucketStarts = std::vector<std::size_t>;

BucketStarts bucket_starts(std::span<const IndexEntry> run) {
  BucketStarts starts(kIndexBuckets + 1);
  for (const IndexEntry& entry : run) ++starts[index_bucket(entry) + 1];
  for (std::size_t b = 0; b < kIndexBuckets; ++b) starts[b + 1] += starts[b];
  return starts;
}

// Lays the run out bucket by bucket where it lies: each entry out of its
// bucket is swapped into the next free place of its own, so that every
// swap puts one entry where it stays.
void bucket_in_place(std::span<IndexEntry> run, const BucketStarts& starts) {
  BucketStarts next(starts.begin(), starts.end() - 1);
  for (std::size_t b = 0; b < kIndexBuckets; ++b) {
    while (next[b] < starts[b + 1]) {
      const std::size_t home = index_bucket(run[next[b]]);
      if (home == b) {
        ++next[b];
      } else {
        std::swap(run[next[b]], run[next[home]++]);
      }
    }
  }
}

std::size_t largest_bucket(const std::vector<BucketStarts>& runs) {
  std::size_t largest = 0;
  for (const BucketStarts& starts : runs) {
    for (std::size_t b = 0; b < kIndexBuckets; ++b) {
      largest = std::max(largest, starts[b + 1] - starts[b]);
    }
  }
  return largest;
}

// Sorts each run's stretch of each bucket where it lies, each worker taking
// the next stretch not yet taken. The runs may differ much in size (the
// report's workers gather as many pages as they find time for), so the
// stretches rather than the runs are shared out. Each worker's memory is
// asked for once, for the largest stretch.
void sort_stretches(std::vector<std::vector<IndexEntry>>& runs,
                    const std::vector<BucketStarts>& starts, std::size_t workers) {
  const std::size_t largest = largest_bucket(starts);
  std::atomic<std::size_t> next{0};
  on_workers(workers, [&](std::size_t) {
    IndexSorter sorter;
    sorter.reserve(largest);
    for (std::size_t t = next++; t < kIndexBuckets * runs.size(); t = next++) {
      const std::size_t b = t / runs.size();
      const std::size_t r = t % runs.size();
      sorter.sort(std::span(runs[r]).subspan(starts[r][b], starts[r][b + 1] - starts[r][b]));
    }
  });
}

// One run's stretch of one bucket, while it is merged.
struct Stretch {
  const IndexEntry* next;
  const IndexEntry* end;
  std::uint16_t run;
};

// Notes from `to` on which run gives each next entry of the stretches'
// merge. Entries that neither precedes are one entry named twice: either
// run may give it.
void note_merge(std::vector<Stretch>& stretches, std::uint16_t* to) {
  std::erase_if(stretches, [](const Stretch& s) { return s.next == s.end; });
  while (stretches.size() > 1) {
    auto least = stretches.begin();
    for (auto s = least + 1; s != stretches.end(); ++s) {
      if (index_order_before(*s->next, *least->next)) least = s;
    }
    *to++ = least->run;
    if (++least->next == least->end) stretches.erase(least);
  }
  if (!stretches.empty()) std::fill_n(to, stretches[0].end - stretches[0].next, stretches[0].run);
}
}  // namespace

SortedIndex::SortedIndex(std::vector<std::vector<IndexEntry>> runs, std::size_t parts)
    : runs_(std::move(runs)) {
  if (runs_.size() > std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1) {
    throw std::length_error("too many runs of index entries");
  }
  parts = std::max<std::size_t>(parts, 1);
  std::vector<BucketStarts> starts(runs_.size());
  on_workers(runs_.size(), [&](std::size_t r) {
    starts[r] = bucket_starts(runs_[r]);
    bucket_in_place(runs_[r], starts[r]);
  });
  sort_stretches(runs_, starts, parts);
  // Every entry of a lower bucket comes before every entry of a higher
  // one, whatever its run: the buckets' merges are noted apart.
  BucketStarts merged(kIndexBuckets + 1);
  for (std::size_t b = 0; b < kIndexBuckets; ++b) {
    merged[b + 1] = merged[b];
    for (const BucketStarts& run : starts) merged[b + 1] += run[b + 1] - run[b];
  }
  from_run_.resize(merged.back());
  std::atomic<std::size_t> next{0};
  on_workers(parts, [&](std::size_t) {
    std::vector<Stretch> stretches;
    for (std::size_t b = next++; b < kIndexBuckets; b = next++) {
      stretches.clear();
      for (std::size_t r = 0; r < runs_.size(); ++r) {
        const IndexEntry* run = runs_[r].data();
        stretches.push_back(
            {run + starts[r][b], run + starts[r][b + 1], static_cast<std::uint16_t>(r)});
      }
      note_merge(stretches, from_run_.data() + merged[b]);
    }
  });
}

std::vector<std::vector<std::size_t>> SortedIndex::run_places_every(std::size_t stride) const {
  std::vector<std::vector<std::size_t>> rows;
  std::vector<std::size_t> places(runs_.size());
  for (std::size_t k = 0; k < from_run_.size(); ++k) {
    if (k % stride == 0) rows.push_back(places);
    ++places[from_run_[k]];
  }
  return rows;
}

void SortedIndex::copy(std::size_t first, std::vector<std::size_t>& places,
                       std::span<IndexEntry> to) const {
  for (std::size_t i = 0; i < to.size(); ++i) {
    const std::uint16_t r = from_run_[first + i];
    to[i] = runs_[r][places[r]++];
  }
}

IndexEntries SortedIndex::in_order() const {
  IndexEntries entries(size());
  std::vector<std::size_t> places(runs_.size());
  copy(0, places, entries);
  return entries;
}
