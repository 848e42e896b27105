#pragma once

#include <cstdint>
#include <string>

#include "link/household_roles.h"
#include "link/link_people.h"
#include "link/pair_memo.h"

// How two surnames agree, from not at all to the same letters; or, for two
// members of households found together, not at all but carried by the
// household.
enum class SurnameGrade : std::uint8_t {
  differs,
  two_letters,
  soundex,
  alike,
  nysiis,
  same,
  in_household
};

// The grade of two plain surnames with their codes.
SurnameGrade surname_grade(const LinkPeople& people, const LinkPerson& a, const LinkPerson& b);
// The same, and two surnames that differ but for two slips graded so:
// worth weighing only where nothing better is found.
SurnameGrade surname_grade_with_slips(const LinkPeople& people, const LinkPerson& a,
                                      const LinkPerson& b);

// The grade of two members of households found together: a surname that
// fails, or is only near, is carried by the household.
SurnameGrade household_grade(SurnameGrade grade);

// The score of two entries of different years as one person, before their
// households are looked at: from 0 to kMostAlone, or negative where they
// cannot be one person (another sex, another given name, births too far
// apart). Remembers how given names agree, so a worker keeps one of its
// own.
class PairScore {
 public:
  // A pair agreeing in every field.
  static constexpr double kMostAlone = 0.85;
  // What each member of both households found together adds, up to
  // kMostKin of them: a family found again is more than its persons.
  static constexpr double kKinBonus = 0.1;
  static constexpr int kMostKin = 3;
  static constexpr double kKinMissing = 0.1;

  PairScore(const LinkPeople& people, const std::vector<HouseholdRole>& roles)
      : people_(people), roles_(roles) {}

  // Entries `a` and `b` of `people`.
  double score(std::size_t a, std::size_t b, SurnameGrade surname);
  // The same, the points of their given names known already.
  double score(std::size_t a, std::size_t b, SurnameGrade surname, double given) const;
  // What a pair loses when none of its households is found with it, though
  // the two entries' places in their households say they would be: a wife
  // with her husband, a child with its parents.
  double without_kin(std::size_t a, std::size_t b) const;
  // How the surnames of the two agree.
  SurnameGrade grade(const LinkPerson& a, const LinkPerson& b);
  // What agreed, in words, for a proposal; `kin` the other members of the
  // households found together.
  std::string reasons(const LinkPerson& a, const LinkPerson& b, int kin) const;

 private:
  double given_points(NamePool::Id a, NamePool::Id b);

  const LinkPeople& people_;
  const std::vector<HouseholdRole>& roles_;
  PairMemo<double> given_;
  PairMemo<SurnameGrade> surnames_;
};
