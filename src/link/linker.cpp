#include "link/linker.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "link/pair_score.h"
#include "link/similar_surnames.h"

namespace {
// A pair scored this low cannot become a proposal, whatever its household.
constexpr double kKeep = 0.45;
// A pair that agrees this well in given name and birth marks its two
// households as one family found again.
constexpr double kKin = 0.55;
// Births further apart than this are not looked for.
constexpr double kBirthWindow = 5.5;

struct Candidate {
  std::uint32_t earlier, later;
  float base;
  float score = 0;
  int kin = 0;  // other members of both households found together
};

// The entries of each household, which follow one another.
class Households {
 public:
  explicit Households(const LinkPeople& people) : range_(people.households + 1) {
    for (std::size_t i = 0; i < people.people.size(); ++i) {
      auto& [first, last] = range_[people.people[i].household];
      if (last == 0) first = i;
      last = i + 1;
    }
  }
  // From the household's first entry to past its last.
  std::pair<std::size_t, std::size_t> of(std::uint32_t household) const {
    return range_[household];
  }

 private:
  std::vector<std::pair<std::size_t, std::size_t>> range_;
};

std::size_t workers() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return static_cast<std::size_t>(std::clamp(CPU_COUNT(&cpus), 1, 16));
}

// Runs `work(first, last)` over runs of 0..count on every worker, and
// gives back what each made in the order of the runs, so that the result
// does not depend on how many there were.
template <typename T, typename Work>
std::vector<T> on_workers(std::size_t count, Work work) {
  const std::size_t parts = std::min(workers(), std::max<std::size_t>(1, count / 1024));
  std::vector<std::vector<T>> made(parts);
  std::vector<std::thread> threads;
  const auto run = [&](std::size_t part) {
    made[part] = work(count * part / parts, count * (part + 1) / parts);
  };
  for (std::size_t part = 1; part < parts; ++part) threads.emplace_back(run, part);
  run(0);
  for (std::thread& t : threads) t.join();
  std::vector<T> all;
  for (std::vector<T>& some : made) std::move(some.begin(), some.end(), std::back_inserter(all));
  return all;
}

// Links the entries of one census year with those of a later one.
class YearPair {
 public:
  YearPair(const LinkPeople& people, const std::vector<HouseholdRole>& roles,
           const SimilarSurnames& similar, const Households& households,
           const std::vector<std::uint32_t>& earlier, const std::vector<std::uint32_t>& later)
      : people_(people),
        roles_(roles),
        similar_(similar),
        households_(households),
        earlier_(earlier),
        later_(later) {}

  std::vector<Candidate> candidates() {
    index_later();
    std::vector<Candidate> found = on_workers<Candidate>(
        earlier_.size(),
        [&](std::size_t first, std::size_t last) { return by_surname(first, last); });
    add_households(found);
    add_kin(found);
    return found;
  }

 private:
  // The later entries a search by surname can find, in the order it
  // looks them up: surname, sex, the given name's initial, birth.
  struct Keyed {
    NamePool::Id surname;
    char sex, initial;
    double born;
    std::uint32_t person;
    auto key() const { return std::tuple(surname, sex, initial, born, person); }
  };

  static bool searchable(const LinkPerson& p) {
    return p.birth_year_known && p.plain_surname != NamePool::kEmpty && p.given != NamePool::kEmpty;
  }
  Keyed keyed(std::uint32_t i) const {
    const LinkPerson& p = people_.people[i];
    return {p.plain_surname, p.sex, people_.text(p.given)[0], p.birth_year, i};
  }

  void index_later() {
    for (std::uint32_t j : later_) {
      if (searchable(people_.people[j])) index_.push_back(keyed(j));
    }
    std::sort(index_.begin(), index_.end(),
              [](const Keyed& x, const Keyed& y) { return x.key() < y.key(); });
  }

  std::vector<Candidate> by_surname(std::size_t first, std::size_t last) const {
    PairScore score(people_, roles_);
    std::vector<Candidate> found;
    for (std::size_t k = first; k < last; ++k) {
      const LinkPerson& a = people_.people[earlier_[k]];
      if (!searchable(a)) continue;
      Keyed from = keyed(earlier_[k]);
      from.born -= kBirthWindow;
      from.person = 0;
      for (const SimilarSurnames::Similar& s : similar_.of(a.plain_surname)) {
        from.surname = s.surname;
        auto at =
            std::lower_bound(index_.begin(), index_.end(), from,
                             [](const Keyed& x, const Keyed& y) { return x.key() < y.key(); });
        for (; at != index_.end() && at->surname == s.surname && at->sex == from.sex &&
               at->initial == from.initial && at->born <= a.birth_year + kBirthWindow;
             ++at) {
          const double base = score.score(earlier_[k], at->person, s.grade);
          if (base >= kKeep) found.push_back({earlier_[k], at->person, static_cast<float>(base)});
        }
      }
    }
    return found;
  }

  // Every member of two households that a pair marks as one family
  // against every other: a wife whose surname was written another way,
  // a child whose age was misread, is found beside the rest.
  void add_households(std::vector<Candidate>& found) const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> families;
    for (const Candidate& c : found) {
      if (c.base >= kKin) families.push_back(households_of(c));
    }
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    PairScore score(people_, roles_);
    for (const auto& [earlier, later] : families) {
      const auto [a_first, a_last] = households_.of(earlier);
      const auto [b_first, b_last] = households_.of(later);
      for (std::size_t i = a_first; i < a_last; ++i) {
        for (std::size_t j = b_first; j < b_last; ++j) {
          const SurnameGrade grade = surname_grade(people_, people_.people[i], people_.people[j]);
          const double base = score.score(
              i, j, grade == SurnameGrade::differs ? SurnameGrade::in_household : grade);
          if (base >= kKeep) {
            found.push_back(
                {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), float(base)});
          }
        }
      }
    }
    std::sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
      return std::pair(x.earlier, x.later) < std::pair(y.earlier, y.later);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Candidate& x, const Candidate& y) {
                              return x.earlier == y.earlier && x.later == y.later;
                            }),
                found.end());
  }

  std::pair<std::uint32_t, std::uint32_t> households_of(const Candidate& c) const {
    return {people_.people[c.earlier].household, people_.people[c.later].household};
  }

  // Raises each candidate by the members of its two households found
  // together, one to one, besides its own two entries.
  void add_kin(std::vector<Candidate>& found) const {
    const PairScore score(people_, roles_);
    std::vector<std::uint32_t> order(found.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    const auto key = [&](std::uint32_t k) {
      return std::tuple(households_of(found[k]), -found[k].base, k);
    };
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t x, std::uint32_t y) { return key(x) < key(y); });
    std::vector<std::uint32_t> matched_a, matched_b, matched;
    for (std::size_t from = 0; from < order.size();) {
      std::size_t to = from;
      while (to < order.size() &&
             households_of(found[order[to]]) == households_of(found[order[from]]))
        ++to;
      matched_a.clear();
      matched_b.clear();
      matched.clear();
      const auto in = [](const std::vector<std::uint32_t>& v, std::uint32_t x) {
        return std::find(v.begin(), v.end(), x) != v.end();
      };
      for (std::size_t k = from; k < to; ++k) {
        const Candidate& c = found[order[k]];
        if (c.base < kKin || in(matched_a, c.earlier) || in(matched_b, c.later)) continue;
        matched_a.push_back(c.earlier);
        matched_b.push_back(c.later);
        matched.push_back(order[k]);
      }
      for (std::size_t k = from; k < to; ++k) {
        Candidate& c = found[order[k]];
        c.kin = static_cast<int>(matched.size()) - (in(matched_a, c.earlier) ? 1 : 0) -
                (in(matched_b, c.later) ? 1 : 0) + (in(matched, order[k]) ? 1 : 0);
        c.score = static_cast<float>(c.base +
                                     PairScore::kKinBonus * std::min(c.kin, PairScore::kMostKin));
      }
      from = to;
    }
  }

  const LinkPeople& people_;
  const std::vector<HouseholdRole>& roles_;
  const SimilarSurnames& similar_;
  const Households& households_;
  const std::vector<std::uint32_t>& earlier_;
  const std::vector<std::uint32_t>& later_;
  std::vector<Keyed> index_;
};

// The best and the next best score of each entry among its candidates.
struct Best {
  float first = 0, second = 0;
  const Candidate* chosen = nullptr;

  void note(const Candidate& c) {
    if (c.score > first) {
      second = first;
      first = c.score;
      chosen = &c;
    } else if (c.score > second) {
      second = c.score;
    }
  }
  bool clear_choice(const Candidate& c, const LinkSettings& settings) const {
    return chosen == &c && c.score - second >= settings.margin - 1e-6;
  }
};

// Keeps the candidates that are the clear best for both of their entries;
// then, among the entries left, those that have become so now that the
// ones linked are no longer in the way, until none has.
void keep_unique_best(const LinkPeople& people, const std::vector<HouseholdRole>& roles,
                      std::vector<Candidate> found, const LinkSettings& settings,
                      std::vector<LinkProposal>& proposals) {
  std::unordered_set<std::uint32_t> linked;
  PairScore score(people, roles);
  for (std::size_t before = found.size() + 1; found.size() < before;) {
    before = found.size();
    std::unordered_map<std::uint32_t, Best> by_earlier, by_later;
    for (const Candidate& c : found) {
      by_earlier[c.earlier].note(c);
      by_later[c.later].note(c);
    }
    for (const Candidate& c : found) {
      if (c.score < settings.threshold - 1e-6 || !by_earlier[c.earlier].clear_choice(c, settings) ||
          !by_later[c.later].clear_choice(c, settings))
        continue;
      linked.insert(c.earlier);
      linked.insert(c.later);
      proposals.push_back({c.earlier, c.later, std::min(1.0, static_cast<double>(c.score)),
                           score.reasons(people.people[c.earlier], people.people[c.later], c.kin)});
    }
    std::erase_if(found, [&](const Candidate& c) {
      return linked.count(c.earlier) != 0 || linked.count(c.later) != 0;
    });
  }
}
}  // namespace

std::vector<LinkProposal> propose_links(const LinkPeople& people, const LinkSettings& settings) {
  std::map<int, std::vector<std::uint32_t>> by_year;
  for (std::uint32_t i = 0; i < people.people.size(); ++i) {
    by_year[people.year(people.people[i])].push_back(i);
  }
  const SimilarSurnames similar(people);
  const Households households(people);
  const std::vector<HouseholdRole> roles = household_roles(people);
  std::vector<LinkProposal> proposals;
  // Each pair of years settles its own: a person may be found in several.
  for (auto earlier = by_year.begin(); earlier != by_year.end(); ++earlier) {
    for (auto later = std::next(earlier); later != by_year.end(); ++later) {
      YearPair pair(people, roles, similar, households, earlier->second, later->second);
      keep_unique_best(people, roles, pair.candidates(), settings, proposals);
    }
  }
  std::sort(proposals.begin(), proposals.end(), [](const auto& x, const auto& y) {
    return std::pair(x.earlier, x.later) < std::pair(y.earlier, y.later);
  });
  return proposals;
}

std::vector<LinkProposal> propose_links(const std::vector<LinkEntry>& entries,
                                        const LinkSettings& settings) {
  return propose_links(link_people(entries), settings);
}
