#include "link/page_copies.h"

#include <algorithm>
#include <map>

std::vector<std::size_t> drop_copied_pages(LinkPeople& people) {
  std::map<std::vector<NamePool::Id>, std::uint32_t> first_read;
  std::vector<LinkPerson> kept;
  std::vector<std::size_t> was;
  for (auto run = people.people.begin(); run != people.people.end();) {
    const LinkPage& page = people.pages[run->page];
    const auto end = std::find_if(run, people.people.end(),
                                  [&](const LinkPerson& p) { return p.page != run->page; });
    std::vector<NamePool::Id> key = {static_cast<NamePool::Id>(page.year), page.state, page.county,
                                     page.district, page.page};
    for (auto p = run; p != end; ++p) key.insert(key.end(), {p->surname, p->given_names});
    const auto [first, is_first] = first_read.try_emplace(std::move(key), page.database);
    if (is_first || first->second == page.database) {
      for (auto p = run; p != end; ++p)
        was.push_back(static_cast<std::size_t>(p - people.people.begin()));
      kept.insert(kept.end(), run, end);
    }
    run = end;
  }
  people.people = std::move(kept);
  return was;
}
