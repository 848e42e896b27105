#include "link/similar_surnames.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "link/workers.h"

namespace {
// One entry with each plain surname: its codes stand for all of them.
std::vector<const LinkPerson*> one_of_each(const LinkPeople& people) {
  std::vector<const LinkPerson*> first(people.names.size(), nullptr);
  for (const LinkPerson& p : people.people) {
    if (p.plain_surname != NamePool::kEmpty && !first[p.plain_surname]) first[p.plain_surname] = &p;
  }
  std::erase(first, nullptr);
  return first;
}

// The keys that bring two surnames together to be graded: the name
// itself, its NYSIIS and Soundex codes, and the name with each letter left
// out (two names a letter apart, put in, left out, misread or two swapped,
// share one). Hashed: two names that share a hash by chance are only
// graded in vain.
std::vector<std::uint64_t> keys_of(const LinkPeople& people, const LinkPerson& p) {
  const std::string_view name = people.text(p.plain_surname);
  const auto hashed = [](char kind, std::string_view text) {
    return std::hash<std::string_view>{}(text)*4 + static_cast<std::uint64_t>(kind);
  };
  std::vector<std::uint64_t> keys = {hashed(0, name), hashed(1, people.text(p.nysiis)),
                                     hashed(2, people.text(p.soundex))};
  std::string shorter;
  for (std::size_t i = 0; i < name.size(); ++i) {
    shorter.assign(name.substr(0, i));
    shorter.append(name.substr(i + 1));
    keys.push_back(hashed(3, shorter));
  }
  keys.push_back(hashed(3, name));
  return keys;
}
// Grades the surnames that share a key with surname `s`, for its list.
void grade_near(const LinkPeople& people, const std::vector<const LinkPerson*>& surnames,
                std::size_t s,
                const std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>& groups,
                std::vector<std::vector<SimilarSurnames::Similar>>& by_surname) {
  using Similar = SimilarSurnames::Similar;
  std::vector<std::uint32_t> near;
  for (std::uint64_t key : keys_of(people, *surnames[s])) {
    const std::vector<std::uint32_t>& group = groups.at(key);
    near.insert(near.end(), group.begin(), group.end());
  }
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  std::vector<Similar>& similar = by_surname[surnames[s]->plain_surname];
  for (std::size_t other : near) {
    const SurnameGrade grade = surname_grade(people, *surnames[s], *surnames[other]);
    if (grade != SurnameGrade::differs) similar.push_back({surnames[other]->plain_surname, grade});
  }
  // Itself first, then by the pool's order: the same every run.
  std::sort(similar.begin(), similar.end(), [](const Similar& x, const Similar& y) {
    return std::pair(x.grade != SurnameGrade::same, x.surname) <
           std::pair(y.grade != SurnameGrade::same, y.surname);
  });
}
}  // namespace

SimilarSurnames::SimilarSurnames(const LinkPeople& people) : first_(people.names.size() + 1, 0) {
  const std::vector<const LinkPerson*> surnames = one_of_each(people);
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> groups;
  for (std::uint32_t s = 0; s < surnames.size(); ++s) {
    for (std::uint64_t key : keys_of(people, *surnames[s])) groups[key].push_back(s);
  }
  std::vector<std::vector<Similar>> by_surname(people.names.size());
  for_each_run(
      surnames.size(), 1024,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t s = first; s < last; ++s)
          grade_near(people, surnames, s, groups, by_surname);
      },
      [](std::size_t s) { return s; });
  for (std::size_t id = 0; id < by_surname.size(); ++id) {
    first_[id] = static_cast<std::uint32_t>(similar_.size());
    similar_.insert(similar_.end(), by_surname[id].begin(), by_surname[id].end());
  }
  first_.back() = static_cast<std::uint32_t>(similar_.size());
}

std::span<const SimilarSurnames::Similar> SimilarSurnames::of(NamePool::Id surname) const {
  if (surname + 1 >= first_.size()) return {};
  return std::span(similar_).subspan(first_[surname], first_[surname + 1] - first_[surname]);
}
