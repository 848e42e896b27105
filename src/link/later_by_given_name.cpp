/*
 * Builds the table that `find` in the header searches: people lacking a part of the key are
 * dropped, the rest sorted by key and then birth.
 */
#include "link/later_by_given_name.h"

#include "link/workers.h"

LaterByGivenName::LaterByGivenName(const LinkPeople& people,
                                   const std::vector<std::uint32_t>& later)
    : people_(people) {
  for (std::uint32_t j : later) {
    const LinkPerson& p = people.people[j];
    if (const auto key = key_of(p)) {
      const std::string_view surname = people.text(p.plain_surname);
      entries_.push_back({key->names, key->initial, p.birth_year, surname, letters_of(surname), j});
    }
  }
  // The entry's number comes last, so equal men keep one order however the sort is shared out.
  sort_on_workers(entries_, [](const Keyed& x, const Keyed& y) {
    return std::tuple(x.names, x.initial, x.born, x.person) <
           std::tuple(y.names, y.initial, y.born, y.person);
  });
}

std::optional<LaterByGivenName::Key> LaterByGivenName::key_of(const LinkPerson& p) const {
  if (p.sex != 'M' || !p.birth_year_known || p.given == NamePool::kEmpty ||
      p.birthplace == NamePool::kEmpty || p.plain_surname == NamePool::kEmpty)
    return std::nullopt;
  // Ids 3 and 5 give 3 * 2^32 + 5; the test above ensures a first letter.
  return Key{std::uint64_t{p.given} << 32 | p.birthplace, people_.text(p.plain_surname)[0]};
}

std::uint32_t LaterByGivenName::letters_of(std::string_view text) {
  std::uint32_t letters = 0;
  // "ANNA" sets bits 0 and 13, an apostrophe bit 26.
  for (const char c : text) letters |= std::uint32_t{1} << (c >= 'A' && c <= 'Z' ? c - 'A' : 26);
  return letters;
}
