#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "link/link_people.h"

// The later entries as one looks for a man whose surname was misspelt in
// both censuses, so that no code of it agrees: by sex, given name,
// birthplace and the surname's first letter, then birth. A young man who
// left his parents' household has no family found with him to carry a
// surname that fails; what else he is known by must agree.
class LaterByGivenName {
 public:
  LaterByGivenName(const LinkPeople& people, const std::vector<std::uint32_t>& later);

  // Calls `found(later entry)` for each entry of the sex, given name,
  // birthplace and surname's first letter of `a` born within `window`
  // years of it; none where `a` lacks one of them.
  template <typename Found>
  void find(const LinkPerson& a, double window, Found found) const {
    const auto key = key_of(a);
    if (!key) return;
    const auto from = std::lower_bound(
        entries_.begin(), entries_.end(), std::tuple(*key, a.birth_year - window),
        [](const Keyed& e, const auto& k) { return std::tuple(e.key, e.born) < k; });
    for (auto at = from;
         at != entries_.end() && at->key == *key && at->born <= a.birth_year + window; ++at)
      found(at->person);
  }

 private:
  using Key = std::tuple<char, NamePool::Id, NamePool::Id, char>;
  struct Keyed {
    Key key;
    double born;
    std::uint32_t person;
  };
  std::optional<Key> key_of(const LinkPerson& p) const;

  const LinkPeople& people_;
  std::vector<Keyed> entries_;  // by key and birth
};
