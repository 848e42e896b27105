/*
 * Gives each person a role in one pass over the entries. Written relationships win; order and ages
 * serve only where the column is empty. The entries of a household must lie together with the head
 * first, since a change of household number is what marks a new head.
 */
#include "link/household_roles.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {
// A parent is at least this much older than a child.
constexpr double kGeneration = 14;

HouseholdRole written_role(std::string_view relationship) {
  struct Written {
    std::string_view begins;
    HouseholdRole role;
  };
  constexpr std::array<Written, 7> kRoles = {{{"HEAD", HouseholdRole::head},
                                              {"WIFE", HouseholdRole::wife},
                                              {"SON", HouseholdRole::child},
                                              {"DAU", HouseholdRole::child},
                                              {"DTR", HouseholdRole::child},
                                              {"CHILD", HouseholdRole::child},
                                              {"STEP", HouseholdRole::child}}};
  // The first matching beginning decides, in capitals only: "STEPSON" is a child through "STEP",
  // as it does not begin with "SON".
  for (const Written& w : kRoles) {
    if (relationship.starts_with(w.begins)) return w.role;
  }
  return HouseholdRole::other;
}

HouseholdRole role_by_order(const LinkPerson& p, const LinkPerson& head, std::size_t place) {
  if (place == 0) return HouseholdRole::head;
  const bool ages_known = p.birth_year_known && head.birth_year_known;
  const double younger = ages_known ? p.birth_year - head.birth_year : 0;
  // With an age unknown the difference counts as 0 and does not rule out a wife. After a head born
  // in 1850, a woman born in 1862 is his wife (12 years), one born in 1870 a child (20).
  if (place == 1 && p.sex == 'F' && head.sex != 'F' && std::fabs(younger) < kGeneration)
    return HouseholdRole::wife;
  return ages_known && younger >= kGeneration ? HouseholdRole::child : HouseholdRole::other;
}
}  // namespace

std::vector<HouseholdRole> household_roles(const LinkPeople& people) {
  std::vector<HouseholdRole> roles(people.people.size(), HouseholdRole::other);
  std::size_t head = 0;
  for (std::size_t i = 0; i < people.people.size(); ++i) {
    const LinkPerson& p = people.people[i];
    if (i == 0 || people.people[i - 1].household != p.household) head = i;
    roles[i] = p.relationship != NamePool::kEmpty ? written_role(people.text(p.relationship))
                                                  : role_by_order(p, people.people[head], i - head);
  }
  return roles;
}
