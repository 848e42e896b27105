#include "link/pair_score.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "link/similar_given_names.h"
#include "link/spelling.h"

namespace {
constexpr double kImpossible = -1;
// Two slips in a name this short leave too little of it to know it by.
constexpr std::size_t kShortestTwiceMisspelt = 5;

double surname_points(SurnameGrade grade) {
  switch (grade) {
    case SurnameGrade::same:
      return 0.30;
    case SurnameGrade::nysiis:
      return 0.25;
    case SurnameGrade::alike:
      return 0.22;
    case SurnameGrade::in_household:
      return 0.20;
    case SurnameGrade::soundex:
      return 0.15;
    case SurnameGrade::two_letters:
      return 0.10;
    case SurnameGrade::differs:
      break;
  }
  return 0;
}

bool sexes_differ(const LinkPerson& a, const LinkPerson& b) {
  return a.sex != 0 && b.sex != 0 && a.sex != b.sex;
}

double birth_points(const LinkPerson& a, const LinkPerson& b) {
  if (!a.birth_year_known || !b.birth_year_known) return 0.05;
  const double apart = std::fabs(a.birth_year - b.birth_year);
  if (apart > 5.5) return kImpossible;
  if (apart <= 1.5) return 0.20;
  if (apart <= 2.5) return 0.15;
  return apart <= 3.5 ? 0.08 : 0;
}

double place_points(const LinkPerson& a, const LinkPerson& b) {
  if (a.birthplace == NamePool::kEmpty || b.birthplace == NamePool::kEmpty) return 0.05;
  // A birthplace misread or written another way costs a link much, but
  // not all: the household can still carry it.
  return a.birthplace == b.birthplace ? 0.10 : -0.10;
}

bool race_differs(const LinkPerson& a, const LinkPerson& b) {
  return a.race != NamePool::kEmpty && b.race != NamePool::kEmpty && a.race != b.race;
}
}  // namespace

SurnameGrade surname_grade(const LinkPeople& people, const LinkPerson& a, const LinkPerson& b) {
  if (a.plain_surname == NamePool::kEmpty || b.plain_surname == NamePool::kEmpty)
    return SurnameGrade::differs;
  if (a.plain_surname == b.plain_surname) return SurnameGrade::same;
  if (a.nysiis == b.nysiis) return SurnameGrade::nysiis;
  const std::string_view x = people.text(a.plain_surname), y = people.text(b.plain_surname);
  if (one_letter_apart(x, y)) return SurnameGrade::alike;
  const double similar = jaro_winkler(x, y);
  if (similar >= 0.9) return SurnameGrade::alike;
  return a.soundex == b.soundex && similar >= 0.8 ? SurnameGrade::soundex : SurnameGrade::differs;
}

SurnameGrade surname_grade_with_slips(const LinkPeople& people, const LinkPerson& a,
                                      const LinkPerson& b) {
  const SurnameGrade grade = surname_grade(people, a, b);
  if (grade != SurnameGrade::differs || a.plain_surname == NamePool::kEmpty ||
      b.plain_surname == NamePool::kEmpty)
    return grade;
  // A name misspelt in both censuses, or twice in one, still begins alike.
  const std::string_view x = people.text(a.plain_surname), y = people.text(b.plain_surname);
  const bool twice_misspelt = x.size() >= kShortestTwiceMisspelt &&
                              y.size() >= kShortestTwiceMisspelt && x[0] == y[0] &&
                              two_letters_apart(x, y);
  return twice_misspelt ? SurnameGrade::two_letters : SurnameGrade::differs;
}

SurnameGrade household_grade(SurnameGrade grade) {
  return grade == SurnameGrade::differs || grade == SurnameGrade::two_letters
             ? SurnameGrade::in_household
             : grade;
}

double PairScore::given_points(NamePool::Id a, NamePool::Id b) {
  if (a == b) return a == NamePool::kEmpty ? kImpossible : 0.25;
  // One key for either order: the points of two names are symmetric (as
  // Jaro-Winkler is), so which order a worker met the pair in first
  // cannot change them.
  const std::uint64_t key = std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
  return given_.get(key, [&] { return given_name_points(people_, a, b); });
}

SurnameGrade PairScore::grade(const LinkPerson& a, const LinkPerson& b) {
  // Told by their numbers alone, faster than looked up.
  if (a.plain_surname == b.plain_surname || a.nysiis == b.nysiis)
    return surname_grade(people_, a, b);
  const std::uint64_t key = std::uint64_t{a.plain_surname} << 32 | b.plain_surname;
  return surnames_.get(key, [&] { return surname_grade_with_slips(people_, a, b); });
}

// A daughter who is a wife ten years on has married, and taken her
// husband's surname: one who kept her surname is likely another woman.
bool married_in_name(HouseholdRole earlier, HouseholdRole later, SurnameGrade surname) {
  const bool married = (earlier == HouseholdRole::child && later == HouseholdRole::wife) ||
                       (earlier == HouseholdRole::wife && later == HouseholdRole::child);
  return married && surname != SurnameGrade::differs && surname != SurnameGrade::in_household;
}

double PairScore::score(std::size_t i, std::size_t j, SurnameGrade surname) {
  const LinkPerson& a = people_.people[i];
  const LinkPerson& b = people_.people[j];
  // Most members of two households are of another sex or age: told so
  // before their given names are looked up.
  if (sexes_differ(a, b) || birth_points(a, b) < 0) return kImpossible;
  return score(i, j, surname, given_points(a.given, b.given));
}

double PairScore::score(std::size_t i, std::size_t j, SurnameGrade surname, double given) const {
  const LinkPerson& a = people_.people[i];
  const LinkPerson& b = people_.people[j];
  if (sexes_differ(a, b)) return kImpossible;
  if (given < 0) return kImpossible;
  const double born = birth_points(a, b);
  if (born < 0) return kImpossible;
  double score = surname_points(surname) + given + born + place_points(a, b);
  if (married_in_name(roles_[i], roles_[j], surname)) score -= 0.4;
  return race_differs(a, b) ? score - 0.15 : score;
}

double PairScore::without_kin(std::size_t a, std::size_t b) const {
  const bool stayed = roles_[a] == roles_[b] &&
                      (roles_[a] == HouseholdRole::wife || roles_[a] == HouseholdRole::child);
  return stayed ? kKinMissing : 0;
}

// Worked out afresh rather than through the caches the search keeps: the
// pairs proposed are nearly all different, and most agree in both names,
// which is settled by their numbers at once.
std::string PairScore::reasons(const LinkPerson& a, const LinkPerson& b, int kin) const {
  constexpr std::string_view kSurname[] = {"surname differs",    "surname two letters apart",
                                           "surname by Soundex", "surname alike",
                                           "surname by NYSIIS",  "surname"};
  const auto append_number = [](std::string& text, long number) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  };
  std::string text;
  text.reserve(96);
  text += kSurname[static_cast<int>(surname_grade_with_slips(people_, a, b))];
  const double given = given_name_points(people_, a.given, b.given);
  text += given == 0.25 ? ", given name" : given == 0.12 ? ", initial" : ", given name alike";
  if (a.birth_year_known && b.birth_year_known) {
    const long years = std::lround(std::fabs(a.birth_year - b.birth_year));
    text += ", born ";
    append_number(text, years);
    text += years == 1 ? " year apart" : " years apart";
  }
  if (a.birthplace != NamePool::kEmpty && a.birthplace == b.birthplace) {
    text += ", born in ";
    text += people_.text(a.birthplace);
  }
  if (race_differs(a, b)) text += ", race differs";
  if (kin > 0) {
    text += ", ";
    append_number(text, kin);
    text += " of the household too";
  }
  return text;
}
