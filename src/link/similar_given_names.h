#pragma once

#include <span>
#include <vector>

#include "link/link_people.h"

// The standardised given names read that may stand for one another: the
// name itself, an initial and the names it begins, names spelt alike.
// Worked out once for each name, not for each pair of entries.
class SimilarGivenNames {
 public:
  // A name like another, with its points as given_name_points gives them:
  // the search scores millions of pairs of a few thousand names.
  struct Similar {
    NamePool::Id name;
    double points;
  };

  explicit SimilarGivenNames(const LinkPeople& people);

  // The names like `given`, itself first; none for one no entry has.
  std::span<const Similar> of(NamePool::Id given) const;

 private:
  std::vector<std::uint32_t> first_;  // by name, into similar_; one more at the end
  std::vector<Similar> similar_;
};

// Whether two given names may stand for one another, and how well: 0.25
// for the same, 0.12 for an initial, 0.15 for names spelt alike, negative
// for none.
double given_name_points(const LinkPeople& people, NamePool::Id a, NamePool::Id b);
