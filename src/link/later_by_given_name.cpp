#include "link/later_by_given_name.h"

#include "link/workers.h"

LaterByGivenName::LaterByGivenName(const LinkPeople& people,
                                   const std::vector<std::uint32_t>& later)
    : people_(people) {
  for (std::uint32_t j : later) {
    const LinkPerson& p = people.people[j];
    if (const auto key = key_of(p)) entries_.push_back({*key, p.birth_year, j});
  }
  sort_on_workers(entries_, [](const Keyed& x, const Keyed& y) {
    return std::tuple(x.key, x.born, x.person) < std::tuple(y.key, y.born, y.person);
  });
}

std::optional<LaterByGivenName::Key> LaterByGivenName::key_of(const LinkPerson& p) const {
  if (!p.birth_year_known || p.given == NamePool::kEmpty || p.birthplace == NamePool::kEmpty ||
      p.plain_surname == NamePool::kEmpty)
    return std::nullopt;
  return Key{p.sex, p.given, p.birthplace, people_.text(p.plain_surname)[0]};
}
