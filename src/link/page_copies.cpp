#include "link/page_copies.h"

#include <cstdint>
#include <numeric>

#include "link/workers.h"

namespace {
// Fewer pages or people than this are worked on by one worker.
constexpr std::size_t kLeastPages = 1024;
constexpr std::size_t kLeastPeople = 1 << 16;

const auto any = [](std::size_t k) { return k; };

// A page's people, as they follow one another.
struct PageRun {
  std::size_t first = 0, end = 0;
};

std::uint64_t mixed(std::uint64_t hash, std::uint64_t id) {
  hash = (hash ^ id) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 31;
}

// The hash of what two copies of a page share: its citation and its
// people's names in their order.
std::uint64_t hash_of(const LinkPeople& people, const PageRun& run) {
  const LinkPage& page = people.pages[people.people[run.first].page];
  std::uint64_t hash = 0;
  for (std::uint64_t id :
       {static_cast<std::uint64_t>(page.year), std::uint64_t{page.state},
        std::uint64_t{page.county}, std::uint64_t{page.district}, std::uint64_t{page.page}})
    hash = mixed(hash, id);
  for (std::size_t p = run.first; p < run.end; ++p)
    hash =
        mixed(hash, std::uint64_t{people.people[p].surname} << 32 | people.people[p].given_names);
  return hash;
}

bool same_page(const LinkPeople& people, const PageRun& a, const PageRun& b) {
  if (a.end - a.first != b.end - b.first) return false;
  const LinkPage& x = people.pages[people.people[a.first].page];
  const LinkPage& y = people.pages[people.people[b.first].page];
  if (x.year != y.year || x.state != y.state || x.county != y.county || x.district != y.district ||
      x.page != y.page)
    return false;
  for (std::size_t k = 0; k < a.end - a.first; ++k) {
    const LinkPerson& p = people.people[a.first + k];
    const LinkPerson& q = people.people[b.first + k];
    if (p.surname != q.surname || p.given_names != q.given_names) return false;
  }
  return true;
}

std::vector<PageRun> page_runs(const std::vector<LinkPerson>& all) {
  std::vector<PageRun> runs;
  for (std::size_t first = 0; first < all.size();) {
    std::size_t end = first + 1;
    while (end < all.size() && all[end].page == all[first].page) ++end;
    runs.push_back({first, end});
    first = end;
  }
  return runs;
}

// For each page, whether it is kept: the first read of its citation and
// names, or one of the same database as that first. The pages are found
// again by their hash, in a table of their places, each at most half full.
std::vector<bool> kept_pages(const LinkPeople& people, const std::vector<PageRun>& runs) {
  std::size_t size = 16;
  while (size < runs.size() * 2) size *= 2;
  constexpr std::uint32_t kFree = ~std::uint32_t{0};
  std::vector<std::uint32_t> first_of(size, kFree);
  std::vector<std::uint64_t> hashes(runs.size());
  for_each_run(
      runs.size(), kLeastPages,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t r = first; r < last; ++r) hashes[r] = hash_of(people, runs[r]);
      },
      any);
  std::vector<bool> kept(runs.size(), true);
  for (std::uint32_t r = 0; r < runs.size(); ++r) {
    for (std::size_t at = hashes[r] & (size - 1);; at = (at + 1) & (size - 1)) {
      const std::uint32_t first = first_of[at];
      if (first == kFree) {
        first_of[at] = r;
        break;
      }
      if (hashes[first] == hashes[r] && same_page(people, runs[first], runs[r])) {
        kept[r] = people.pages[people.people[runs[first].first].page].database ==
                  people.pages[people.people[runs[r].first].page].database;
        break;
      }
    }
  }
  return kept;
}
}  // namespace

std::vector<std::size_t> drop_copied_pages(LinkPeople& people) {
  std::vector<LinkPerson>& all = people.people;
  const std::vector<PageRun> runs = page_runs(all);
  const std::vector<bool> kept = kept_pages(people, runs);
  std::vector<std::size_t> was(all.size());
  for_each_run(
      was.size(), kLeastPeople,
      [&](std::size_t, std::size_t first, std::size_t last) {
        std::iota(was.begin() + static_cast<std::ptrdiff_t>(first),
                  was.begin() + static_cast<std::ptrdiff_t>(last), first);
      },
      any);
  // The people kept are moved down over those left out, in their order;
  // where no page is left out none moves.
  std::size_t at = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (!kept[r]) continue;
    for (std::size_t p = runs[r].first; p < runs[r].end; ++p, ++at) {
      if (at == p) continue;
      was[at] = p;
      all[at] = all[p];
    }
  }
  all.resize(at);
  was.resize(at);
  return was;
}
