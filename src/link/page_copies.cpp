#include "link/page_copies.h"

#include <unordered_map>

namespace {
// A page's citation and names, as two copies of it share them.
using PageKey = std::vector<NamePool::Id>;

struct PageKeyHash {
  std::size_t operator()(const PageKey& key) const {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (NamePool::Id id : key) hash = (hash ^ id) * 0x100000001b3;
    return static_cast<std::size_t>(hash ^ hash >> 29);
  }
};
}  // namespace

std::vector<std::size_t> drop_copied_pages(LinkPeople& people) {
  std::unordered_map<PageKey, std::uint32_t, PageKeyHash> first_read;
  std::vector<LinkPerson>& all = people.people;
  std::vector<std::size_t> was;
  was.reserve(all.size());
  // The people kept are moved down over those left out, in their order.
  std::size_t kept = 0;
  for (std::size_t run = 0; run < all.size();) {
    const LinkPage& page = people.pages[all[run].page];
    std::size_t end = run;
    while (end < all.size() && all[end].page == all[run].page) ++end;
    PageKey key = {static_cast<NamePool::Id>(page.year), page.state, page.county, page.district,
                   page.page};
    for (std::size_t p = run; p < end; ++p)
      key.insert(key.end(), {all[p].surname, all[p].given_names});
    const auto [first, is_first] = first_read.try_emplace(std::move(key), page.database);
    if (is_first || first->second == page.database) {
      for (std::size_t p = run; p < end; ++p) {
        was.push_back(p);
        all[kept++] = all[p];
      }
    }
    run = end;
  }
  all.resize(kept);
  return was;
}
