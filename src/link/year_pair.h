#pragma once

#include <cstdint>
#include <vector>

#include "link/household_roles.h"
#include "link/link_people.h"
#include "link/similar_given_names.h"
#include "link/similar_surnames.h"

// What the linker works out once for all the entries read.
struct LinkContext {
  explicit LinkContext(const LinkPeople& people);

  const LinkPeople& people;
  std::vector<HouseholdRole> roles;
  SimilarSurnames surnames;
  SimilarGivenNames given_names;
  // Each household's entries, from its first to past its last.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> households;
};

// Two entries of different years that may be one person, with their score
// and the members of their households found together with them.
struct Candidate {
  std::uint32_t earlier, later;
  float score;
  std::uint8_t kin;
};

// The candidates of each entry of a census year (`earlier`, entries by
// their index, in order) among the entries of a later one: those whose
// surnames are alike, of one sex, whose given names may stand for one
// another and whose births are near (unless too many namesakes are); for
// a man none such are found for, the men of his given name and birthplace
// born near him whose surnames are two letters from his; and, in the few
// later households where at least two such pairs meet an
// earlier one, every other member of one against every member of the
// other. Each scored, then raised by the members of its two households
// found together. Of each earlier entry only the `most` best scoring at
// least `least` are kept, by their earlier entry, then the later.
std::vector<Candidate> year_pair_candidates(const LinkContext& context,
                                            const std::vector<std::uint32_t>& earlier,
                                            const std::vector<std::uint32_t>& later, double least,
                                            std::size_t most);
