#include "link/similar_surnames.h"

#include <algorithm>
#include <string>
#include <unordered_map>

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

// Groups the surnames by keys: two surnames that share a key are worth
// grading.
class Groups {
 public:
  void add(const std::string& key, std::size_t surname) { groups_[key].push_back(surname); }
  const std::vector<std::size_t>& of(const std::string& key) const { return groups_.at(key); }

 private:
  std::unordered_map<std::string, std::vector<std::size_t>> groups_;
};

// The name itself and the name with each letter left out: two names a
// letter apart (put in, left out, misread, two swapped) share one.
std::vector<std::string> keys_of(const LinkPeople& people, const LinkPerson& p) {
  const std::string_view name = people.text(p.plain_surname);
  std::vector<std::string> keys = {"=" + std::string(name),
                                   "N" + std::string(people.text(p.nysiis)),
                                   "S" + std::string(people.text(p.soundex))};
  for (std::size_t i = 0; i < name.size(); ++i) {
    keys.push_back("-" + std::string(name.substr(0, i)) + std::string(name.substr(i + 1)));
  }
  keys.push_back("-" + std::string(name));
  return keys;
}
}  // namespace

SimilarSurnames::SimilarSurnames(const LinkPeople& people) : first_(people.names.size() + 1, 0) {
  const std::vector<const LinkPerson*> surnames = one_of_each(people);
  Groups groups;
  for (std::size_t s = 0; s < surnames.size(); ++s) {
    for (const std::string& key : keys_of(people, *surnames[s])) groups.add(key, s);
  }
  std::vector<std::size_t> near;
  std::vector<std::vector<Similar>> by_surname(people.names.size());
  for (std::size_t s = 0; s < surnames.size(); ++s) {
    near.clear();
    for (const std::string& key : keys_of(people, *surnames[s])) {
      const std::vector<std::size_t>& group = groups.of(key);
      near.insert(near.end(), group.begin(), group.end());
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    std::vector<Similar>& similar = by_surname[surnames[s]->plain_surname];
    for (std::size_t other : near) {
      const SurnameGrade grade = surname_grade(people, *surnames[s], *surnames[other]);
      if (grade != SurnameGrade::differs)
        similar.push_back({surnames[other]->plain_surname, grade});
    }
    // Itself first, then by the pool's order: the same every run.
    std::sort(similar.begin(), similar.end(), [](const Similar& x, const Similar& y) {
      return std::pair(x.grade != SurnameGrade::same, x.surname) <
             std::pair(y.grade != SurnameGrade::same, y.surname);
    });
  }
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
