#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "link/link_people.h"
#include "link/spelling.h"

// The later men as one looks for a man whose surname was misspelt in both
// censuses, so that no code of it agrees: by given name, birthplace and
// the surname's first letter, then birth. A young man who left his
// parents' household has no family found with him to carry a surname that
// fails; what else he is known by must agree. Not women: a woman's
// surname near another's is as likely her husband's.
class LaterByGivenName {
 public:
  LaterByGivenName(const LinkPeople& people, const std::vector<std::uint32_t>& later);

  // Calls `found(later entry)` for each man of the given name, birthplace
  // and surname's first letter of `a` born within `window` years of it
  // whose surname is another, two letters from his at most; none where
  // `a` is no man or lacks one of them.
  template <typename Found>
  void find(const LinkPerson& a, double window, Found found) const {
    const std::optional<Key> key = key_of(a);
    if (!key) return;
    const std::string_view surname = people_.text(a.plain_surname);
    const std::uint32_t letters = letters_of(surname);
    const auto from = std::lower_bound(
        entries_.begin(), entries_.end(),
        std::tuple(key->names, key->initial, a.birth_year - window),
        [](const Keyed& e, const auto& k) { return std::tuple(e.names, e.initial, e.born) < k; });
    for (auto at = from; at != entries_.end() && at->names == key->names &&
                         at->initial == key->initial && at->born <= a.birth_year + window;
         ++at) {
      // Most differ in length, or in the letters they have, too much to be
      // looked at letter by letter: each slip puts in one letter at most.
      const std::size_t longer = std::max(surname.size(), at->surname.size());
      const std::size_t shorter = std::min(surname.size(), at->surname.size());
      if (longer - shorter <= 2 && std::popcount(letters & ~at->letters) <= 2 &&
          std::popcount(at->letters & ~letters) <= 2 && at->surname != surname &&
          two_letters_apart(surname, at->surname))
        found(at->person);
    }
  }

 private:
  // What a man is looked up by: his given name and birthplace in one
  // word, which the sort of them all compares first.
  struct Key {
    std::uint64_t names;  // given name and birthplace
    char initial;         // of the surname
  };
  struct Keyed {
    std::uint64_t names;
    char initial;
    double born;
    std::string_view surname;  // the pool's, plain
    std::uint32_t letters;     // of the surname
    std::uint32_t person;
  };
  std::optional<Key> key_of(const LinkPerson& p) const;
  // Which letters of A to Z a text has, each a bit; any other as one.
  static std::uint32_t letters_of(std::string_view text);

  const LinkPeople& people_;
  std::vector<Keyed> entries_;  // by key and birth
};
