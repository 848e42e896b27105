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

// Each key with a surname that has it, by key.
using Keyed = std::pair<std::uint64_t, std::uint32_t>;

// The keys that bring two surnames together to be graded: the name
// itself, its NYSIIS and Soundex codes, and the name with each letter left
// out (two names a letter apart, put in, left out, misread or two swapped,
// share one). Hashed: two names that share a hash by chance are only
// graded in vain. Adds those of surname `s` to `keyed`; `shorter` is room kept for the
// names a letter shorter, not made again for each surname.
void add_keys(const LinkPeople& people, const LinkPerson& p, std::uint32_t s, std::string& shorter,
              std::vector<Keyed>& keyed) {
  const std::string_view name = people.text(p.plain_surname);
  const auto add = [&](KeyKind kind, std::string_view text) {
    keyed.push_back({std::hash<std::string_view>{}(text)*4 + kind, s});
  };
  add(kName, name);
  add(kNysiis, people.text(p.nysiis));
  add(kSoundex, people.text(p.soundex));
  for (std::size_t i = 0; i < name.size(); ++i) {
    shorter.assign(name.substr(0, i));
    shorter.append(name.substr(i + 1));
    add(kLetterOut, shorter);
  }
  add(kLetterOut, name);
}

// Sorts the keys: spread first by their top bits (the hash spreads them
// evenly), then each share sorted where it fits in the cache, on workers;
// the order is the one sorting them all at once gives.
void sort_keys(std::vector<Keyed>& keyed) {
  constexpr int kShareBits = 12;
  constexpr std::size_t kShares = std::size_t{1} << kShareBits;
  const auto share = [](const Keyed& k) { return k.first >> (64 - kShareBits); };
  std::vector<std::size_t> first(kShares + 1, 0);
  for (const Keyed& k : keyed) ++first[share(k) + 1];
  for (std::size_t n = 1; n <= kShares; ++n) first[n] += first[n - 1];
  std::vector<Keyed> spread(keyed.size());
  std::vector<std::size_t> next(first.begin(), first.end() - 1);
  for (const Keyed& k : keyed) spread[next[share(k)]++] = k;
  const auto at = [&](std::size_t n) {
    return spread.begin() + static_cast<std::ptrdiff_t>(first[n]);
  };
  for_each_run(
      kShares, 1,
      [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t n = from; n < to; ++n) std::sort(at(n), at(n + 1));
      },
      [](std::size_t n) { return n; });
  keyed = std::move(spread);
}

// The keys sorted, and for each surname the runs of surnames that share
// one of its keys with it: a surname finds the others without searching
// for them. A run of one surname alone brings nothing together, and a
// code shared too widely is left out, so that few runs are read for each
// surname, each from somewhere else among the keys.
struct KeyRuns {
  struct Run {
    std::uint32_t first, last;  // positions in keyed
  };

  explicit KeyRuns(std::vector<Keyed> sorted, std::size_t surnames)
      : keyed(std::move(sorted)), of(surnames + 1, 0) {
    std::vector<Run> runs;
    for (std::size_t k = 0; k < keyed.size();) {
      std::size_t end = k;
      while (end < keyed.size() && keyed[end].first == keyed[k].first) ++end;
      if (end - k > 1 && (end - k <= kMostSharingACode || is_spelling(keyed[k].first)))
        runs.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(end)});
      k = end;
    }
    for (const Run& run : runs) {
      for (std::uint32_t m = run.first; m < run.last; ++m) ++of[keyed[m].second + 1];
    }
    for (std::size_t n = 1; n < of.size(); ++n) of[n] += of[n - 1];
    shared.resize(of.back());
    std::vector<std::uint32_t> next(of.begin(), of.end() - 1);
    for (const Run& run : runs) {
      for (std::uint32_t m = run.first; m < run.last; ++m) shared[next[keyed[m].second]++] = run;
    }
  }

  std::vector<Keyed> keyed;
  std::vector<std::uint32_t> of;  // by surname, into shared; one more at the end
  std::vector<Run> shared;        // the runs each surname is in, by surname
};

// Which of two surnames grades the pair, so that each pair is graded
// once (the grade is the same either way) and each surname grades about
// half of its pairs, however the surnames are shared out among workers.
bool grades_pair(std::uint32_t s, std::uint32_t other) {
  return ((s ^ other) & 1) != 0 ? s < other : s > other;
}

// The surnames that share a key with a surname, each once: a worker's,
// kept from surname to surname, with which surname last met each.
struct Near {
  explicit Near(std::size_t surnames) : met_by(surnames, ~std::uint32_t{0}) {}
  std::vector<std::uint32_t> surnames;
  std::vector<std::uint32_t> met_by;
};

// A grade kept, with the surname whose list it goes in.
struct Graded {
  NamePool::Id owner;
  SimilarSurnames::Similar similar;
};

// Grades listed surname `s` (`listed`, by position) with the surnames that
// share a key with it and that it grades rather than they it, and adds
// those alike to `similar` for each of the two that is listed.
void grade_near(const LinkPeople& people, const std::vector<LinkPerson>& surnames, std::uint32_t s,
                const std::vector<char>& listed, const KeyRuns& runs, Near& near,
                std::vector<Graded>& similar) {
  near.surnames.clear();
  near.met_by[s] = s;
  near.surnames.push_back(s);
  for (std::uint32_t n = runs.of[s]; n < runs.of[s + 1]; ++n) {
    for (std::uint32_t m = runs.shared[n].first; m < runs.shared[n].last; ++m) {
      const std::uint32_t other = runs.keyed[m].second;
      if (near.met_by[other] == s) continue;
      near.met_by[other] = s;
      if (!listed[other] || grades_pair(s, other)) near.surnames.push_back(other);
    }
  }
  // The surnames met lie anywhere among all, and their letters anywhere in
  // the pool: fetched together before they are graded.
  for (std::uint32_t other : near.surnames) __builtin_prefetch(&surnames[other]);
  for (std::uint32_t other : near.surnames)
    __builtin_prefetch(people.text(surnames[other].plain_surname).data());
  const NamePool::Id surname = surnames[s].plain_surname;
  for (std::uint32_t other : near.surnames) {
    const SurnameGrade grade = surname_grade(people, surnames[s], surnames[other]);
    if (grade == SurnameGrade::differs) continue;
    const NamePool::Id other_surname = surnames[other].plain_surname;
    similar.push_back({surname, {other_surname, grade}});
    if (other != s && listed[other]) similar.push_back({other_surname, {surname, grade}});
  }
}

// Each surname's like together, itself first, then by the pool's order:
// the same every run, whichever surname of a pair graded it.
void list_by_owner(const std::vector<Graded>& graded, std::vector<std::uint32_t>& first,
                   std::vector<SimilarSurnames::Similar>& similar) {
  using Similar = SimilarSurnames::Similar;
  for (const Graded& g : graded) ++first[g.owner + 1];
  for (std::size_t id = 1; id < first.size(); ++id) first[id] += first[id - 1];
  similar.resize(graded.size());
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  for (const Graded& g : graded) similar[next[g.owner]++] = g.similar;
  const auto at = [&](std::size_t id) { return similar.begin() + first[id]; };
  for_each_run(
      first.size() - 1, 1024,
      [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t id = from; id < to; ++id) {
          std::sort(at(id), at(id + 1), [](const Similar& x, const Similar& y) {
            return std::pair(x.grade != SurnameGrade::same, x.surname) <
                   std::pair(y.grade != SurnameGrade::same, y.surname);
          });
        }
      },
      [](std::size_t id) { return id; });
}
}  // namespace

SimilarSurnames::SimilarSurnames(const LinkPeople& people)
    : SimilarSurnames(people, [](const LinkPerson&) { return true; }) {}

SimilarSurnames::SimilarSurnames(const LinkPeople& people,
                                 const std::function<bool(const LinkPerson&)>& looked_for)
    : first_(people.names.size() + 1, 0) {
  const std::vector<bool> looked = surnames_looked_for(people, looked_for);
  const std::vector<LinkPerson> surnames = one_of_each(people);
  std::vector<char> listed(surnames.size());
  for (std::size_t s = 0; s < surnames.size(); ++s) listed[s] = looked[surnames[s].plain_surname];
  std::vector<Keyed> keyed = on_workers<Keyed>(
      surnames.size(), 1024,
      [&](std::size_t first, std::size_t last) {
        std::vector<Keyed> made;
        std::string shorter;
        for (std::size_t s = first; s < last; ++s)
          add_keys(people, surnames[s], static_cast<std::uint32_t>(s), shorter, made);
        return made;
      },
      [](std::size_t s) { return s; });
  sort_keys(keyed);
  const KeyRuns runs(std::move(keyed), surnames.size());
  const std::vector<Graded> graded = on_workers<Graded>(
      surnames.size(), 1024,
      [&](std::size_t first, std::size_t last) {
        std::vector<Graded> made;
        Near near(surnames.size());
        for (std::size_t s = first; s < last; ++s) {
          if (listed[s])
            grade_near(people, surnames, static_cast<std::uint32_t>(s), listed, runs, near, made);
        }
        return made;
      },
      [](std::size_t s) { return s; });
  list_by_owner(graded, first_, similar_);
}

std::span<const SimilarSurnames::Similar> SimilarSurnames::of(NamePool::Id surname) const {
  if (surname + 1 >= first_.size()) return {};
  return std::span(similar_).subspan(first_[surname], first_[surname + 1] - first_[surname]);
}
