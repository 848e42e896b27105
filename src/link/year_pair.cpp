#include "link/year_pair.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <tuple>

#include "link/later_by_given_name.h"
#include "link/pair_score.h"
#include "link/workers.h"

namespace {
// A pair scored this low cannot become a proposal, whatever its household.
constexpr double kKeep = 0.45;
// A pair that agrees this well in given name and birth marks its two
// households as one family found again.
constexpr double kKin = 0.55;
// Births further apart than this are not looked for.
constexpr double kBirthWindow = 5.5;
constexpr std::ptrdiff_t kMostNamesakes = 64;
// Of the later households that pairs mark as an earlier one found again,
// the most searched for the rest of its members: one is found again, and
// a few more may come near.
constexpr std::size_t kMostFamilies = 3;
// A man found by so little of his surname must agree closer in age.
constexpr double kMisspeltBirthWindow = 2.5;

std::vector<std::pair<std::uint32_t, std::uint32_t>> household_ranges(const LinkPeople& people) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges(people.households + 1);
  for (std::uint32_t i = 0; i < people.people.size(); ++i) {
    auto& [first, last] = ranges[people.people[i].household];
    if (last == 0) first = i;
    last = i + 1;
  }
  return ranges;
}

// std::lower_bound and std::upper_bound of births, each step a choice of
// halves without a branch: the births searched are many and random, and a
// branch at every step would be mispredicted half the time.
const double* first_not_below(const double* first, const double* last, double value) {
  auto n = static_cast<std::size_t>(last - first);
  while (n > 1) {
    const std::size_t half = n / 2;
    first = first[half - 1] < value ? first + half : first;
    n -= half;
  }
  return first + (n == 1 && *first < value);
}

const double* first_above(const double* first, const double* last, double value) {
  auto n = static_cast<std::size_t>(last - first);
  while (n > 1) {
    const std::size_t half = n / 2;
    first = first[half - 1] <= value ? first + half : first;
    n -= half;
  }
  return first + (n == 1 && *first <= value);
}

// The later entries in the order a search looks them up: by surname and
// sex, then given name and birth. A surname's families are found by its
// number, and only the births of one given name are searched: a search
// through all the entries, or a hash of them, would miss the cache at
// every step.
class LaterIndex {
 public:
  // The later entries of one surname, sex and given name, from first to
  // past last.
  struct Run {
    NamePool::Id given;
    std::uint32_t first, last;
  };
  // The runs of one surname and sex, with the given names they hold as
  // bits (each name's number modulo 64), by bit and then name: a family
  // none of whose bits an entry's given names have holds none of them,
  // and is passed over; in one whose names all have bits of their own, a
  // name's run is the one after as many runs as there are bits below its
  // own. Most families an entry's surname is like are of a spelling a few
  // entries have.
  struct Family {
    std::span<const Run> runs;
    std::uint64_t given_bits = 0;
    bool empty() const { return runs.empty(); }
  };
  static std::uint64_t given_bit(NamePool::Id given) { return std::uint64_t{1} << (given % 64); }

  LaterIndex(const LinkPeople& people, const std::vector<std::uint32_t>& later)
      : by_surname_(people.names.size() + 1, 0) {
    const std::vector<Keyed> entries = sorted_entries(people, later);
    born_.reserve(entries.size());
    person_.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const Keyed& e = entries[k];
      const bool new_family =
          k == 0 || e.surname != entries[k - 1].surname || e.sex != entries[k - 1].sex;
      if (new_family) {
        families_.push_back({e.surname, e.sex, static_cast<std::uint32_t>(runs_.size()), 0});
        ++by_surname_[e.surname + 1];
      }
      families_.back().given_bits |= given_bit(e.given);
      if (new_family || e.given != entries[k - 1].given)
        runs_.push_back({e.given, static_cast<std::uint32_t>(k), 0});
      runs_.back().last = static_cast<std::uint32_t>(k + 1);
      born_.push_back(e.born);
      person_.push_back(e.person);
    }
    families_.push_back({0, 0, static_cast<std::uint32_t>(runs_.size()), 0});
    for (std::size_t s = 1; s < by_surname_.size(); ++s) by_surname_[s] += by_surname_[s - 1];
  }

  static bool searchable(const LinkPerson& p) {
    return p.birth_year_known && p.plain_surname != NamePool::kEmpty && p.given != NamePool::kEmpty;
  }

  // The later entries of a surname and sex; empty where there are none.
  Family family_of(NamePool::Id surname, char sex) const {
    if (surname + 1 >= by_surname_.size()) return {};
    for (std::uint32_t f = by_surname_[surname]; f < by_surname_[surname + 1]; ++f) {
      if (families_[f].sex == sex)
        return {std::span(runs_).subspan(families_[f].first_run,
                                         families_[f + 1].first_run - families_[f].first_run),
                families_[f].given_bits};
    }
    return {};
  }

  // Fetch ahead what family_of, run_of and find read, at random among
  // millions: a search looks up a dozen like names at once, and their
  // reads can wait together rather than one after another. First the
  // surnames, then their families.
  void prefetch_surname(NamePool::Id surname) const {
    if (surname + 1 < by_surname_.size()) __builtin_prefetch(&by_surname_[surname]);
  }
  void prefetch_family(NamePool::Id surname) const {
    if (surname + 1 < by_surname_.size()) __builtin_prefetch(&families_[by_surname_[surname]]);
  }
  static void prefetch_run(Family family, NamePool::Id given) {
    const std::uint64_t bit = given_bit(given);
    if ((family.given_bits & bit) != 0)
      __builtin_prefetch(family.runs.data() + std::popcount(family.given_bits & (bit - 1)));
  }
  void prefetch_births(const Run& run) const {
    __builtin_prefetch(born_.data() + run.first);
    __builtin_prefetch(person_.data() + run.first);
  }

  // The run of `family` of the given name; an empty one where there is
  // none.
  Run run_of(Family family, NamePool::Id given) const {
    const std::uint64_t bit = given_bit(given);
    if ((family.given_bits & bit) == 0) return {given, 0, 0};
    const auto bits = static_cast<std::size_t>(std::popcount(family.given_bits));
    const auto run =
        bits == family.runs.size()
            ? family.runs.begin() + std::popcount(family.given_bits & (bit - 1))
            : std::lower_bound(family.runs.begin(), family.runs.end(), given,
                               [](const Run& r, NamePool::Id g) {
                                 return std::pair(r.given % 64, r.given) < std::pair(g % 64, g);
                               });
    if (run == family.runs.end() || run->given != given) return {given, 0, 0};
    return *run;
  }

  // Calls `found(later entry)` for each entry of `run` born within the
  // window of `born`, by birth; none where more than kMostNamesakes are:
  // among so many namesakes an entry is found, if at all, through the
  // others of its household, and scoring them all would cost the square
  // of their number.
  template <typename Found>
  void find(const Run& run, double born, Found found) const {
    const double* first = born_.data() + run.first;
    const double* last = born_.data() + run.last;
    const double* from = first_not_below(first, last, born - kBirthWindow);
    // Among many namesakes one look past the most tells there are too many.
    const bool many = last - from > kMostNamesakes;
    if (many && from[kMostNamesakes] <= born + kBirthWindow) return;
    const double* to = first_above(from, many ? from + kMostNamesakes : last, born + kBirthWindow);
    for (const double* at = from; at != to; ++at)
      found(person_[static_cast<std::size_t>(at - born_.data())]);
  }

 private:
  struct Keyed {
    NamePool::Id surname;
    char sex;
    NamePool::Id given;
    double born;
    std::uint32_t person;
    auto key() const { return std::tuple(surname, sex, given % 64, given, born, person); }
  };
  static std::vector<Keyed> sorted_entries(const LinkPeople& people,
                                           const std::vector<std::uint32_t>& later) {
    std::vector<Keyed> entries;
    for (std::uint32_t j : later) {
      const LinkPerson& p = people.people[j];
      if (searchable(p)) entries.push_back({p.plain_surname, p.sex, p.given, p.birth_year, j});
    }
    sort_on_workers(entries, [](const Keyed& x, const Keyed& y) { return x.key() < y.key(); });
    return entries;
  }

  struct FamilyRuns {
    NamePool::Id surname;
    char sex;
    std::uint32_t first_run;  // into runs_; the next family's ends it
    std::uint64_t given_bits;
  };

  std::vector<double> born_;  // in the order searched
  std::vector<std::uint32_t> person_;
  std::vector<Run> runs_;
  std::vector<FamilyRuns> families_;       // one more at the end
  std::vector<std::uint32_t> by_surname_;  // by surname, into families_; one more at the end
};

// Finds the candidates of the earlier entries a block at a time: first
// by their names, in the order of the names, then one household at a
// time, by the households those found belong to.
class HouseholdSearch {
 public:
  HouseholdSearch(const LinkContext& context, const LaterIndex& index,
                  const LaterByGivenName& by_given, double least, std::size_t most)
      : context_(context),
        people_(context.people),
        index_(index),
        by_given_(by_given),
        score_(context.people, context.roles),
        least_(least),
        most_(most) {}

  // The candidates of the earlier entries `first` to `last`, whole
  // households.
  std::vector<Candidate> run(const std::vector<std::uint32_t>& earlier, std::size_t first,
                             std::size_t last) {
    std::vector<Candidate> kept;
    for (std::size_t block = first; block < last;) {
      std::size_t end = std::min(last, block + kBlock);
      while (end < last && household(earlier[end]) == household(earlier[end - 1])) ++end;
      search_block(earlier, block, end);
      for (std::size_t from = block; from < end;) {
        std::size_t to = from + 1;
        while (to < end && household(earlier[to]) == household(earlier[from])) ++to;
        found_.clear();
        for (std::size_t k = from; k < to; ++k) {
          prefetch_found(k + kAhead - block);
          const auto [begin, past] = of_entry_[k - block];
          found_.insert(found_.end(), by_name_.begin() + begin, by_name_.begin() + past);
        }
        add_families(household(earlier[from]));
        add_kin();
        keep_best(household(earlier[from]), kept);
        from = to;
      }
      block = end;
    }
    return kept;
  }

 private:
  // The earlier entries searched for by name at a time, whole households:
  // enough that a worker's share of the largest census is one block, and
  // the like of each name are looked up once in it, not once in each of a
  // few; few enough that what is found for them stays small (some tens of
  // megabytes).
  static constexpr std::size_t kBlock = 1 << 18;

  // How many entries ahead what is read at random for them is fetched.
  static constexpr std::size_t kAhead = 16;
  // What an entry found by name lies among what all of the block found,
  // by name and not by household.
  void prefetch_found(std::size_t place) const {
    if (place >= of_entry_.size()) return;
    const auto [begin, past] = of_entry_[place];
    if (begin == past) return;
    __builtin_prefetch(by_name_.data() + begin);
    __builtin_prefetch(by_name_.data() + past - 1);
  }

  // An earlier entry of a block, by what the search looks up.
  struct Searched {
    NamePool::Id surname;
    char sex;
    NamePool::Id given;
    double born;
    std::uint32_t entry;
    std::uint32_t place;  // in the block
    auto key() const { return std::tuple(surname, sex, given, born, entry); }
  };

  // A candidate as it is found, its later household at hand for the
  // sorts that group by it.
  struct Found {
    std::uint32_t earlier, later, later_household;
    float base;
    // Its score should no member of the two households be found with it:
    // worked out while its entries' roles are at hand.
    float alone;
    float score = 0;
    int kin = 0;
  };
  void add(std::vector<Found>& to, std::uint32_t i, std::uint32_t j, double base) {
    if (base < kKeep) return;
    const auto kept = static_cast<float>(base);
    to.push_back({i, j, household(j), kept, static_cast<float>(kept - score_.without_kin(i, j))});
  }

  std::uint32_t household(std::uint32_t entry) const { return people_.people[entry].household; }

  // Finds the pairs of the entries `first` to `last` by their names, in
  // the order of their surnames, sex, given names and births: entries
  // that look up the same later families follow one another, and find
  // them in the cache. What each found is kept by its place in the block.
  void search_block(const std::vector<std::uint32_t>& earlier, std::size_t first,
                    std::size_t last) {
    searched_.clear();
    for (std::size_t k = first; k < last; ++k) {
      const LinkPerson& a = people_.people[earlier[k]];
      if (LaterIndex::searchable(a))
        searched_.push_back({a.plain_surname, a.sex, a.given, a.birth_year, earlier[k],
                             static_cast<std::uint32_t>(k - first)});
    }
    std::sort(searched_.begin(), searched_.end(),
              [](const Searched& x, const Searched& y) { return x.key() < y.key(); });
    by_name_.clear();
    of_entry_.assign(last - first, {0, 0});
    families_of_ = {~NamePool::Id{0}, 0};
    runs_of_ = {~NamePool::Id{0}, 0, 0};
    for (std::size_t n = 0; n < searched_.size(); ++n) {
      // In the order of the names its entries are read at random, and
      // scored against what they find: fetched a few ahead.
      if (n + kAhead < searched_.size()) {
        __builtin_prefetch(&people_.people[searched_[n + kAhead].entry]);
        __builtin_prefetch(&context_.roles[searched_[n + kAhead].entry]);
      }
      const Searched& e = searched_[n];
      const auto begin = static_cast<std::uint32_t>(by_name_.size());
      by_name(e.entry);
      if (by_name_.size() == begin) by_misspelt_name(e.entry);
      of_entry_[e.place] = {begin, static_cast<std::uint32_t>(by_name_.size())};
    }
  }

  // The later entries found are read at random: all are looked up first
  // and fetched together, then scored.
  void by_name(std::uint32_t i) {
    const LinkPerson& a = people_.people[i];
    const std::vector<Like>& likes = runs_like(a);
    near_.clear();
    for (const Like& like : likes) index_.prefetch_births(like.run);
    for (std::uint32_t n = 0; n < likes.size(); ++n) {
      index_.find(likes[n].run, a.birth_year, [&](std::uint32_t j) {
        __builtin_prefetch(&people_.people[j]);
        __builtin_prefetch(&context_.roles[j]);
        near_.push_back({j, n});
      });
    }
    for (const auto& [j, n] : near_)
      add(by_name_, i, j, score_.score(i, j, likes[n].grade, likes[n].given_points));
  }

  // The later men of a man's given name and birthplace whose surnames are
  // two letters from his: for a man his names found nothing for. Each pair
  // of surnames is met once or twice, and is graded rather than
  // remembered.
  void by_misspelt_name(std::uint32_t i) {
    const LinkPerson& a = people_.people[i];
    by_given_.find(a, kMisspeltBirthWindow, [&](std::uint32_t j) {
      const SurnameGrade grade = surname_grade_with_slips(people_, a, people_.people[j]);
      if (grade != SurnameGrade::differs) add(by_name_, i, j, score_.score(i, j, grade));
    });
  }

  // The later runs of the names like the entry's, of its sex, each with
  // how alike: looked up once for each surname, sex and given name of a
  // block, as its entries come by them in that order.
  struct Like {
    LaterIndex::Run run;
    SurnameGrade grade;
    double given_points;
  };
  const std::vector<Like>& runs_like(const LinkPerson& a) {
    const std::tuple names(a.plain_surname, a.sex, a.given);
    if (runs_of_ == names) return runs_like_;
    runs_of_ = names;
    runs_like_.clear();
    const std::span<const SimilarGivenNames::Similar> like = context_.given_names.of(a.given);
    std::uint64_t bits = 0;
    for (const SimilarGivenNames::Similar& given : like) bits |= LaterIndex::given_bit(given.name);
    const std::vector<Family>& families = families_like(a);
    for (const Family& family : families) {
      if ((family.later.given_bits & bits) == 0) continue;
      for (const SimilarGivenNames::Similar& given : like)
        LaterIndex::prefetch_run(family.later, given.name);
    }
    for (const Family& family : families) {
      if ((family.later.given_bits & bits) == 0) continue;
      for (const SimilarGivenNames::Similar& given : like) {
        const LaterIndex::Run run = index_.run_of(family.later, given.name);
        if (run.first != run.last) runs_like_.push_back({run, family.grade, given.points});
      }
    }
    return runs_like_;
  }

  // The later families of the surnames like the entry's, of its sex:
  // looked up once for each surname and sex of a block, as its entries
  // come by them.
  struct Family {
    LaterIndex::Family later;
    SurnameGrade grade;
  };
  const std::vector<Family>& families_like(const LinkPerson& a) {
    if (families_of_ == std::pair(a.plain_surname, a.sex)) return families_like_;
    families_of_ = {a.plain_surname, a.sex};
    families_like_.clear();
    const std::span<const SimilarSurnames::Similar> like = context_.surnames.of(a.plain_surname);
    for (const SimilarSurnames::Similar& s : like) index_.prefetch_surname(s.surname);
    for (const SimilarSurnames::Similar& s : like) index_.prefetch_family(s.surname);
    for (const SimilarSurnames::Similar& s : like) {
      const LaterIndex::Family later = index_.family_of(s.surname, a.sex);
      if (!later.empty()) families_like_.push_back({later, s.grade});
    }
    return families_like_;
  }

  // Every member of a later household that two pairs mark as this
  // household found again against every member of this one: a wife whose
  // surname was written another way, a child whose age was misread, is
  // found beside the rest. Of the households so marked, the kMostFamilies
  // most marked.
  void add_families(std::uint32_t earlier_household) {
    families_.clear();
    for (const Found& f : found_) {
      if (f.base >= kKin) families_.push_back({0, f.later_household});
    }
    std::sort(families_.begin(), families_.end(),
              [](const auto& x, const auto& y) { return x.second < y.second; });
    std::size_t marked = 0;
    for (std::size_t k = 0; k < families_.size();) {
      std::size_t n = k;
      while (n < families_.size() && families_[n].second == families_[k].second) ++n;
      if (n - k >= 2) families_[marked++] = {-static_cast<int>(n - k), families_[k].second};
      k = n;
    }
    const auto kept = static_cast<std::ptrdiff_t>(std::min(marked, kMostFamilies));
    std::partial_sort(families_.begin(), families_.begin() + kept,
                      families_.begin() + static_cast<std::ptrdiff_t>(marked));
    families_.resize(static_cast<std::size_t>(kept));
    const std::size_t known = found_.size();
    for (const auto& [count, later] : families_) add_family(earlier_household, later, known);
  }

  void add_family(std::uint32_t earlier, std::uint32_t later, std::size_t known) {
    const auto [a_first, a_last] = context_.households[earlier];
    const auto [b_first, b_last] = context_.households[later];
    const std::size_t width = b_last - b_first;
    const auto at = [&](std::uint32_t i, std::uint32_t j) {
      return (i - a_first) * width + j - b_first;
    };
    found_together_.assign((a_last - a_first) * width, false);
    for (std::size_t k = 0; k < known; ++k) {
      if (found_[k].later_household == later)
        found_together_[at(found_[k].earlier, found_[k].later)] = true;
    }
    for (std::uint32_t i = a_first; i < a_last; ++i) {
      for (std::uint32_t j = b_first; j < b_last; ++j) {
        if (found_together_[at(i, j)]) continue;
        add(found_, i, j,
            score_.score(i, j, household_grade(grade_of(people_.people[i], people_.people[j]))));
      }
    }
  }

  // How the surnames of two members agree: the members of two households
  // share a surname or two, and the last two surnames' grade is kept.
  SurnameGrade grade_of(const LinkPerson& a, const LinkPerson& b) {
    const std::pair surnames(a.plain_surname, b.plain_surname);
    if (surnames != graded_) {
      graded_ = surnames;
      grade_ = score_.grade(a, b);
    }
    return grade_;
  }

  // Raises each pair by the members of its two households found together,
  // one to one, besides its own two entries.
  void add_kin() {
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) {
      return std::tuple(x.later_household, -x.base, x.earlier, x.later) <
             std::tuple(y.later_household, -y.base, y.earlier, y.later);
    });
    for (std::size_t from = 0; from < found_.size();) {
      std::size_t to = from;
      while (to < found_.size() && found_[to].later_household == found_[from].later_household) ++to;
      kin_of(from, to);
      from = to;
    }
  }

  void kin_of(std::size_t from, std::size_t to) {
    matched_.clear();
    const auto taken = [&](const Found& f) {
      return std::any_of(matched_.begin(), matched_.end(), [&](std::size_t m) {
        return found_[m].earlier == f.earlier || found_[m].later == f.later;
      });
    };
    for (std::size_t k = from; k < to; ++k) {
      if (found_[k].base >= kKin && !taken(found_[k])) matched_.push_back(k);
    }
    for (std::size_t k = from; k < to; ++k) {
      Found& f = found_[k];
      int others = 0;
      for (std::size_t m : matched_) {
        others += found_[m].earlier != f.earlier && found_[m].later != f.later;
      }
      f.kin = others;
      f.score = others == 0
                    ? f.alone
                    : static_cast<float>(f.base + PairScore::kKinBonus *
                                                      std::min(others, PairScore::kMostKin));
    }
  }

  // Of each earlier entry the best few that may count. The members of a
  // household are entries one after another: what each found is gathered
  // by its place in the household, and only each one's few are sorted.
  void keep_best(std::uint32_t earlier_household, std::vector<Candidate>& kept) {
    const auto [first, last] = context_.households[earlier_household];
    member_ends_.assign(last - first + 1, 0);
    for (const Found& f : found_) ++member_ends_[f.earlier - first + 1];
    for (std::size_t m = 1; m < member_ends_.size(); ++m) member_ends_[m] += member_ends_[m - 1];
    next_.assign(member_ends_.begin(), member_ends_.end() - 1);
    by_member_.resize(found_.size());
    for (std::uint32_t k = 0; k < found_.size(); ++k)
      by_member_[next_[found_[k].earlier - first]++] = k;
    const auto better = [&](std::uint32_t x, std::uint32_t y) {
      return std::pair(-found_[x].score, found_[x].later) <
             std::pair(-found_[y].score, found_[y].later);
    };
    for (std::size_t m = 0; m + 1 < member_ends_.size(); ++m) {
      const auto begin = by_member_.begin() + member_ends_[m];
      const auto end = by_member_.begin() + member_ends_[m + 1];
      // A member finds a few: sorting them all costs less than a heap.
      std::sort(begin, end, better);
      const auto top =
          begin + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(most_), end - begin);
      const std::size_t from = kept.size();
      for (auto k = begin; k != top; ++k) {
        const Found& f = found_[*k];
        if (f.score >= least_)
          kept.push_back(
              {f.earlier, f.later, f.score, static_cast<std::uint8_t>(std::min(f.kin, 255))});
      }
      std::sort(kept.begin() + static_cast<std::ptrdiff_t>(from), kept.end(),
                [](const Candidate& x, const Candidate& y) { return x.later < y.later; });
    }
  }

  const LinkContext& context_;
  const LinkPeople& people_;
  const LaterIndex& index_;
  const LaterByGivenName& by_given_;
  PairScore score_;
  double least_;
  std::size_t most_;
  std::vector<Searched> searched_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> near_;  // later entry, like
  // What the entries of a block found by name, and where each entry's are
  // among them, by its place in the block.
  std::vector<Found> by_name_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> of_entry_;
  std::vector<Found> found_;  // of one household
  std::pair<NamePool::Id, char> families_of_;
  std::vector<Family> families_like_;
  std::tuple<NamePool::Id, char, NamePool::Id> runs_of_;
  std::vector<Like> runs_like_;
  // The later households marked as this one found again: how many pairs
  // mark each (less than 0, the most first), and the household.
  std::vector<std::pair<int, std::uint32_t>> families_;
  std::vector<std::size_t> matched_;
  // Whether each member of an earlier household was found with each of a
  // later one already.
  std::vector<bool> found_together_;
  // What each member of a household found, by member: where each one's
  // begin and end, and the found.
  std::vector<std::uint32_t> member_ends_, next_, by_member_;
  std::pair<NamePool::Id, NamePool::Id> graded_ = {NamePool::kEmpty, NamePool::kEmpty};
  SurnameGrade grade_ = SurnameGrade::differs;
};
}  // namespace

namespace {
// The last census year read, whose entries are looked for in no later one.
int last_year(const LinkPeople& people) {
  int last = 0;
  for (const LinkPage& page : people.pages) last = std::max(last, page.year);
  return last;
}
}  // namespace

LinkContext::LinkContext(const LinkPeople& linked)
    : people(linked),
      roles(household_roles(linked)),
      surnames(linked,
               [&linked, last = last_year(linked)](const LinkPerson& p) {
                 return linked.year(p) < last && LaterIndex::searchable(p);
               }),
      given_names(linked),
      households(household_ranges(linked)) {}

std::vector<Candidate> year_pair_candidates(const LinkContext& context,
                                            const std::vector<std::uint32_t>& earlier,
                                            const std::vector<std::uint32_t>& later, double least,
                                            std::size_t most) {
  const LaterIndex index(context.people, later);
  const LaterByGivenName by_given(context.people, later);
  const auto household = [&](std::size_t k) { return context.people.people[earlier[k]].household; };
  std::vector<std::optional<HouseholdSearch>> searches(report_workers());
  return on_workers_in_turn<Candidate>(
      earlier.size(), 4096,
      [&](std::size_t worker, std::size_t first, std::size_t last) {
        if (!searches[worker]) searches[worker].emplace(context, index, by_given, least, most);
        return searches[worker]->run(earlier, first, last);
      },
      [&](std::size_t k) {
        while (k > 0 && k < earlier.size() && household(k) == household(k - 1)) ++k;
        return k;
      });
}
