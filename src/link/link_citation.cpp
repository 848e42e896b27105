#include "link/link_citation.h"

#include <functional>
#include <map>
#include <utility>

#include "link/standard_names.h"

namespace {
std::string key_of(int year, const std::string& state, const std::string& county,
                   const std::string& district, const std::string& page, const std::string& surname,
                   const std::string& given_names) {
  std::string key = std::to_string(year);
  for (const std::string* text : {&state, &county, &district, &page}) {
    key += '\t';
    key += plain_place(*text);
  }
  for (const std::string* text : {&surname, &given_names}) {
    key += '\t';
    key += plain_name(*text);
  }
  return key;
}

std::string key_of(const LinkCitation& c) {
  return key_of(c.year, c.state, c.county, c.district, c.page, c.surname, c.given_names);
}
}  // namespace

LinkCitation citation_of(const LinkEntry& e) {
  return {e.year, e.state, e.county, e.district, e.page, e.slot, e.surname, e.given_names};
}

std::size_t hash_of(const LinkCitation& c) {
  std::size_t hash = std::hash<int>{}(c.year);
  const auto mix = [&](std::size_t h) {
    hash ^= h + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  };
  for (const std::string* text :
       {&c.state, &c.county, &c.district, &c.page, &c.surname, &c.given_names}) {
    mix(std::hash<std::string>{}(*text));
  }
  mix(std::hash<std::size_t>{}(c.slot));
  return hash;
}

CitationIndex::CitationIndex(const std::vector<LinkEntry>& entries) : entries_(entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    by_key_[key_of(citation_of(entries[i]))].push_back(i);
  }
}

std::vector<std::size_t> CitationIndex::find(const LinkCitation& citation) const {
  const auto found = by_key_.find(key_of(citation));
  if (found == by_key_.end()) return {};
  // The candidates of each page: the one on the cited line, else the only one.
  std::map<std::pair<std::size_t, std::uint16_t>, std::vector<std::size_t>> by_page;
  for (std::size_t i : found->second) {
    by_page[{entries_[i].database, entries_[i].header_no}].push_back(i);
  }
  std::vector<std::size_t> named;
  for (const auto& [page, candidates] : by_page) {
    if (candidates.size() == 1) {
      named.push_back(candidates.front());
      continue;
    }
    for (std::size_t i : candidates) {
      if (entries_[i].slot == citation.slot) named.push_back(i);
    }
  }
  return named;
}
