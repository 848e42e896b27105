/*
 * Makes citations of entries and finds the entries a citation names. The index numbers the folded
 * page citations and folded names, holds each entry as those numbers in one sorted table, and
 * answers a citation by folding it the same way and searching for its three numbers. Building and
 * finding must therefore fold alike, through `page_key` and `plain_name`. `hash_of` takes the
 * texts unfolded instead, to agree with operator==.
 */
#include "link/link_citation.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "link/standard_names.h"

namespace {
// A page's citation as one text: its year and its place folded.
std::string page_key(int year, std::initializer_list<std::string_view> place) {
  std::string key = std::to_string(year);
  for (const std::string_view text : place) {
    // The tab keeps the fields apart: district "1", page "23" would otherwise read the same as
    // district "12", page "3".
    key += '\t';
    key += plain_place(text);
  }
  return key;
}
}  // namespace

LinkCitation citation_of(const LinkEntry& e) {
  return {e.year, e.state, e.county, e.district, e.page, e.slot, e.surname, e.given_names};
}

std::size_t hash_of(const LinkCitation& c) {
  std::size_t hash = std::hash<int>{}(c.year);
  const auto mix = [&](std::size_t h) {
    // Each step depends on the hash so far, so surname and given names exchanged generally hash
    // differently.
    hash ^= h + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  };
  for (const std::string* text :
       {&c.state, &c.county, &c.district, &c.page, &c.surname, &c.given_names}) {
    mix(std::hash<std::string>{}(*text));
  }
  mix(std::hash<std::size_t>{}(c.slot));
  return hash;
}

std::uint32_t CitationIndex::number_of(std::unordered_map<std::string, std::uint32_t>& ids,
                                       std::string folded) {
  // The size is taken before the insertion, so new texts get 0, 1, 2 and so on; a text already
  // there keeps its number.
  return ids.try_emplace(std::move(folded), static_cast<std::uint32_t>(ids.size())).first->second;
}

CitationIndex::CitationIndex(const LinkPeople& people) {
  std::vector<std::uint32_t> pages;
  pages.reserve(people.pages.size());
  for (const LinkPage& p : people.pages) {
    pages.push_back(
        number_of(page_ids_, page_key(p.year, {people.text(p.state), people.text(p.county),
                                               people.text(p.district), people.text(p.page)})));
  }
  // The entries share a few thousand names: each is folded once.
  constexpr std::uint32_t kUnfolded = UINT32_MAX;
  std::vector<std::uint32_t> folded(people.names.size(), kUnfolded);
  const auto name = [&](NamePool::Id id) {
    std::uint32_t& number = folded[id];
    if (number == kUnfolded) number = number_of(name_ids_, plain_name(people.text(id)));
    return number;
  };
  cited_.reserve(people.people.size());
  for (std::uint32_t i = 0; i < people.people.size(); ++i) {
    const LinkPerson& p = people.people[i];
    const LinkPage& page = people.pages[p.page];
    cited_.push_back({pages[p.page], name(p.surname), name(p.given_names), page.database,
                      page.header_no, p.slot, i});
  }
  // `find` needs the table in key order; the entry's number settles the order of equal keys.
  std::sort(cited_.begin(), cited_.end(), [](const Cited& a, const Cited& b) {
    return std::pair(a.key(), a.entry) < std::pair(b.key(), b.entry);
  });
}

// The people are made in the order of `entries`, so what `find` returns are positions in that
// vector.
CitationIndex::CitationIndex(const std::vector<LinkEntry>& entries)
    : CitationIndex(link_people(entries)) {}

std::vector<std::size_t> CitationIndex::find(const LinkCitation& c) const {
  const auto page = page_ids_.find(page_key(c.year, {c.state, c.county, c.district, c.page}));
  const auto surname = name_ids_.find(plain_name(c.surname));
  const auto given_names = name_ids_.find(plain_name(c.given_names));
  // A text that was never numbered belongs to no entry, so there is nothing to search for.
  if (page == page_ids_.end() || surname == name_ids_.end() || given_names == name_ids_.end())
    return {};
  // The search compares only these three numbers, so the other fields can stay zero.
  const Cited probe{page->second, surname->second, given_names->second};
  const auto [first, last] =
      std::equal_range(cited_.begin(), cited_.end(), probe,
                       [](const Cited& a, const Cited& b) { return a.key() < b.key(); });
  // The candidates of each page: the one on the cited line, else the only
  // one; pages in the order of their database and header number.
  std::vector<Cited> found(first, last);
  // Being stable, the sort leaves the entries of one page in their own order.
  std::stable_sort(found.begin(), found.end(), [](const Cited& a, const Cited& b) {
    return std::pair(a.database, a.header_no) < std::pair(b.database, b.header_no);
  });
  std::vector<std::size_t> named;
  for (auto from = found.begin(); from != found.end();) {
    const auto to = std::find_if(from, found.end(), [&](const Cited& x) {
      return x.database != from->database || x.header_no != from->header_no;
    });
    for (auto i = from; i != to; ++i) {
      // A lone match counts whatever its slot: cited on 12, it is found on 11. With two of the
      // name on 11 and 14, a citation of 12 names neither.
      if (to - from == 1 || i->slot == c.slot) named.push_back(i->entry);
    }
    from = to;
  }
  return named;
}
