#include "link/similar_surnames.h"

#include <algorithm>
#include <string>

#include "link/workers.h"

namespace {
// A phonetic code that more surnames than this share says too little of
// a name to grade them all against one another: among millions of entries
// it would cost the square of their number. The spellings a letter apart
// still meet.
constexpr std::size_t kMostSharingACode = 32;

enum KeyKind : std::uint64_t { kName, kNysiis, kSoundex, kLetterOut };

bool is_spelling(std::uint64_t key) {
  return key % 4 == kName || key % 4 == kLetterOut;
}

// One entry with each plain surname, by the pool's order: its codes stand
// for all of them. Copied, so that grading them reads a few megabytes
// rather than every entry read.
std::vector<LinkPerson> one_of_each(const LinkPeople& people) {
  std::vector<const LinkPerson*> first(people.names.size(), nullptr);
  for (const LinkPerson& p : people.people) {
    if (p.plain_surname != NamePool::kEmpty && !first[p.plain_surname]) first[p.plain_surname] = &p;
  }
  std::vector<LinkPerson> each;
  for (const LinkPerson* p : first) {
    if (p) each.push_back(*p);
  }
  return each;
}

// Whether each plain surname, by its number, is one an entry looked for has.
std::vector<bool> surnames_looked_for(const LinkPeople& people,
                                      const std::function<bool(const LinkPerson&)>& looked_for) {
  std::vector<bool> of(people.names.size(), false);
  for (const LinkPerson& p : people.people) {
    if (!of[p.plain_surname] && looked_for(p)) of[p.plain_surname] = true;
  }
  return of;
}

// The keys that bring two surnames together to be graded: the name
// itself, its NYSIIS and Soundex codes, and the name with each letter left
// out (two names a letter apart, put in, left out, misread or two swapped,
// share one). Hashed: two names that share a hash by chance are only
// graded in vain.
std::vector<std::uint64_t> keys_of(const LinkPeople& people, const LinkPerson& p) {
  const std::string_view name = people.text(p.plain_surname);
  const auto hashed = [](KeyKind kind, std::string_view text) {
    return std::hash<std::string_view>{}(text)*4 + kind;
  };
  std::vector<std::uint64_t> keys = {hashed(kName, name), hashed(kNysiis, people.text(p.nysiis)),
                                     hashed(kSoundex, people.text(p.soundex))};
  std::string shorter;
  for (std::size_t i = 0; i < name.size(); ++i) {
    shorter.assign(name.substr(0, i));
    shorter.append(name.substr(i + 1));
    keys.push_back(hashed(kLetterOut, shorter));
  }
  keys.push_back(hashed(kLetterOut, name));
  return keys;
}
// Each key with a surname that has it, by key.
using Keyed = std::pair<std::uint64_t, std::uint32_t>;

// The keys sorted, with where each key's run of surnames begins and ends,
// and where each surname's keys are among them: a surname finds the
// others that share a key without searching for it.
struct KeyRuns {
  explicit KeyRuns(std::vector<Keyed> sorted, std::size_t surnames)
      : keyed(std::move(sorted)), first(keyed.size()), last(keyed.size()), of(surnames + 1, 0) {
    for (std::size_t k = 0; k < keyed.size();) {
      std::size_t end = k;
      while (end < keyed.size() && keyed[end].first == keyed[k].first) ++end;
      for (std::size_t m = k; m < end; ++m) {
        first[m] = static_cast<std::uint32_t>(k);
        last[m] = static_cast<std::uint32_t>(end);
      }
      k = end;
    }
    for (const Keyed& k : keyed) ++of[k.second + 1];
    for (std::size_t n = 1; n < of.size(); ++n) of[n] += of[n - 1];
    at.resize(keyed.size());
    std::vector<std::uint32_t> next(of.begin(), of.end() - 1);
    for (std::uint32_t k = 0; k < keyed.size(); ++k) at[next[keyed[k].second]++] = k;
  }

  std::vector<Keyed> keyed;
  std::vector<std::uint32_t> first, last;  // by position in keyed
  std::vector<std::uint32_t> of;           // by surname, into at; one more at the end
  std::vector<std::uint32_t> at;           // positions in keyed, by surname
};

// The surnames that share a key with a surname, each once: a worker's,
// kept from surname to surname, with which surname last met each.
struct Near {
  explicit Near(std::size_t surnames) : met_by(surnames, ~std::uint32_t{0}) {}
  std::vector<std::uint32_t> surnames;
  std::vector<std::uint32_t> met_by;
};

// Grades the surnames that share a key with surname `s` and adds those
// alike to `similar`, itself first.
void grade_near(const LinkPeople& people, const std::vector<LinkPerson>& surnames, std::size_t s,
                const KeyRuns& runs, Near& near,
                std::vector<std::pair<NamePool::Id, SimilarSurnames::Similar>>& similar) {
  using Similar = SimilarSurnames::Similar;
  near.surnames.clear();
  for (std::uint32_t n = runs.of[s]; n < runs.of[s + 1]; ++n) {
    const std::uint32_t k = runs.at[n];
    if (runs.last[k] - runs.first[k] <= kMostSharingACode || is_spelling(runs.keyed[k].first)) {
      for (std::uint32_t m = runs.first[k]; m < runs.last[k]; ++m) {
        const std::uint32_t other = runs.keyed[m].second;
        if (near.met_by[other] == s) continue;
        near.met_by[other] = static_cast<std::uint32_t>(s);
        near.surnames.push_back(other);
      }
    }
  }
  const NamePool::Id surname = surnames[s].plain_surname;
  const std::size_t from = similar.size();
  // The surnames met lie anywhere among all, and their letters anywhere in
  // the pool: fetched together before they are graded.
  for (std::uint32_t other : near.surnames) __builtin_prefetch(&surnames[other]);
  for (std::uint32_t other : near.surnames)
    __builtin_prefetch(people.text(surnames[other].plain_surname).data());
  // In any order: what is kept is sorted below.
  for (std::uint32_t other : near.surnames) {
    const SurnameGrade grade = surname_grade(people, surnames[s], surnames[other]);
    if (grade != SurnameGrade::differs) {
      similar.push_back({surname, Similar{surnames[other].plain_surname, grade}});
    }
  }
  // Itself first, then by the pool's order: the same every run.
  std::sort(similar.begin() + static_cast<std::ptrdiff_t>(from), similar.end(),
            [](const auto& x, const auto& y) {
              return std::pair(x.second.grade != SurnameGrade::same, x.second.surname) <
                     std::pair(y.second.grade != SurnameGrade::same, y.second.surname);
            });
}
}  // namespace

SimilarSurnames::SimilarSurnames(const LinkPeople& people)
    : SimilarSurnames(people, [](const LinkPerson&) { return true; }) {}

SimilarSurnames::SimilarSurnames(const LinkPeople& people,
                                 const std::function<bool(const LinkPerson&)>& looked_for)
    : first_(people.names.size() + 1, 0) {
  const std::vector<bool> graded = surnames_looked_for(people, looked_for);
  const std::vector<LinkPerson> surnames = one_of_each(people);
  std::vector<Keyed> keyed = on_workers<Keyed>(
      surnames.size(), 1024,
      [&](std::size_t first, std::size_t last) {
        std::vector<Keyed> made;
        for (std::size_t s = first; s < last; ++s) {
          for (std::uint64_t key : keys_of(people, surnames[s]))
            made.push_back({key, static_cast<std::uint32_t>(s)});
        }
        return made;
      },
      [](std::size_t s) { return s; });
  sort_on_workers(keyed, std::less<Keyed>());
  const KeyRuns runs(std::move(keyed), surnames.size());
  // In the order of the surnames, which is the pool's.
  const auto similar = on_workers<std::pair<NamePool::Id, Similar>>(
      surnames.size(), 1024,
      [&](std::size_t first, std::size_t last) {
        std::vector<std::pair<NamePool::Id, Similar>> made;
        Near near(surnames.size());
        for (std::size_t s = first; s < last; ++s) {
          if (graded[surnames[s].plain_surname]) grade_near(people, surnames, s, runs, near, made);
        }
        return made;
      },
      [](std::size_t s) { return s; });
  similar_.reserve(similar.size());
  std::size_t k = 0;
  for (std::size_t id = 0; id + 1 < first_.size(); ++id) {
    first_[id] = static_cast<std::uint32_t>(similar_.size());
    for (; k < similar.size() && similar[k].first == id; ++k) similar_.push_back(similar[k].second);
  }
  first_.back() = static_cast<std::uint32_t>(similar_.size());
}

std::span<const SimilarSurnames::Similar> SimilarSurnames::of(NamePool::Id surname) const {
  if (surname + 1 >= first_.size()) return {};
  return std::span(similar_).subspan(first_[surname], first_[surname + 1] - first_[surname]);
}
