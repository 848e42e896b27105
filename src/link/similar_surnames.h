#pragma once

#include <functional>
#include <span>
#include <vector>

#include "link/link_people.h"
#include "link/pair_score.h"

// The surnames read that a family's name may have been written as in
// another census, each with how alike: the same, the same NYSIIS code, a
// letter put in, left out or misread, the same Soundex code. Worked out
// once for each surname, not for each pair of entries.
class SimilarSurnames {
 public:
  struct Similar {
    NamePool::Id surname;
    SurnameGrade grade;
  };

  explicit SimilarSurnames(const LinkPeople& people);
  // Lists the like of only the surnames of entries `looked_for` answers
  // true for (none of the last census, which is looked for in no later
  // one), each still among the like of others: grading the surnames alike
  // is the most of the work.
  SimilarSurnames(const LinkPeople& people,
                  const std::function<bool(const LinkPerson&)>& looked_for);

  // The surnames like the plain surname `surname`, itself first; none for
  // one no entry has.
  std::span<const Similar> of(NamePool::Id surname) const;

 private:
  std::vector<std::uint32_t> first_;  // by surname, into similar_; one more at the end
  std::vector<Similar> similar_;
};
