/*
 * Scores pairs of given names, and lays each name's matches end to end in one array, so that a
 * lookup only cuts out the stretch between two offsets.
 */
#include "link/similar_given_names.h"

#include <algorithm>
#include <array>

#include "link/spelling.h"

double given_name_points(const LinkPeople& people, NamePool::Id a, NamePool::Id b) {
  if (a == NamePool::kEmpty || b == NamePool::kEmpty) return -1;
  if (a == b) return 0.25;
  const std::string_view x = people.text(a), y = people.text(b);
  // Tested before the spelling, so J and JOHN get 0.12 whatever their Jaro-Winkler similarity.
  if ((x.size() == 1 || y.size() == 1) && x[0] == y[0]) return 0.12;
  return jaro_winkler(x, y) >= 0.88 ? 0.15 : -1;
}

SimilarGivenNames::SimilarGivenNames(const LinkPeople& people)
    : first_(people.names.size() + 1, 0) {
  std::vector<bool> given(people.names.size(), false);
  for (const LinkPerson& p : people.people) given[p.given] = true;
  // The empty name has no first letter to be grouped by.
  given[NamePool::kEmpty] = false;
  std::array<std::vector<NamePool::Id>, 256> by_initial;
  for (NamePool::Id id = 0; id < given.size(); ++id) {
    if (given[id]) by_initial[static_cast<unsigned char>(people.text(id)[0])].push_back(id);
  }
  for (NamePool::Id id = 0; id < given.size(); ++id) {
    // Set even for a name no entry has: its offset then equals the next one, which makes its span
    // empty.
    first_[id] = static_cast<std::uint32_t>(similar_.size());
    if (!given[id]) continue;
    similar_.push_back({id, given_name_points(people, id, id)});
    for (NamePool::Id other : by_initial[static_cast<unsigned char>(people.text(id)[0])]) {
      // The name itself already stands first, so -1 keeps it from being listed twice.
      const double points = other == id ? -1 : given_name_points(people, id, other);
      if (points > 0) similar_.push_back({other, points});
    }
  }
  first_.back() = static_cast<std::uint32_t>(similar_.size());
}

std::span<const SimilarGivenNames::Similar> SimilarGivenNames::of(NamePool::Id given) const {
  // With three names first_ holds four offsets: 2 is the last id answered.
  if (given + 1 >= first_.size()) return {};
  return std::span(similar_).subspan(first_[given], first_[given + 1] - first_[given]);
}
