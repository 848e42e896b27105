#include "link/unique_best.h"

#include <cstdint>

#include "link/joint_choice.h"

namespace {
// The best and the next best score of an entry among its candidates.
struct Best {
  float first = 0, second = 0;
  std::uint32_t chosen = 0;  // into the candidates

  void note(const Candidate& c, std::uint32_t k) {
    if (c.score > first) {
      second = first;
      first = c.score;
      chosen = k;
    } else if (c.score > second) {
      second = c.score;
    }
  }
  bool clear_choice(const Candidate& c, std::uint32_t k, const LinkSettings& settings) const {
    return chosen == k && c.score - second >= settings.margin - 1e-6;
  }
};
}  // namespace

std::vector<Candidate> unique_best(std::size_t entries, std::vector<Candidate> found,
                                   const LinkSettings& settings) {
  std::vector<Candidate> chosen;
  std::vector<Best> best(entries);  // by entry, earlier and later alike
  std::vector<bool> linked(entries, false);
  const auto take = [&](const Candidate& c) {
    linked[c.earlier] = linked[c.later] = true;
    chosen.push_back(c);
  };
  const auto drop_taken = [&] {
    std::erase_if(found, [&](const Candidate& c) { return linked[c.earlier] || linked[c.later]; });
  };
  for (std::size_t before = found.size() + 1; found.size() < before;) {
    before = found.size();
    for (const Candidate& c : found) best[c.earlier] = best[c.later] = Best{};
    for (std::uint32_t k = 0; k < found.size(); ++k) {
      best[found[k].earlier].note(found[k], k);
      best[found[k].later].note(found[k], k);
    }
    for (std::uint32_t k = 0; k < found.size(); ++k) {
      const Candidate& c = found[k];
      if (c.score >= settings.threshold - 1e-6 && best[c.earlier].clear_choice(c, k, settings) &&
          best[c.later].clear_choice(c, k, settings))
        take(c);
    }
    drop_taken();
    if (found.size() < before) continue;
    for (const Candidate& c :
         joint_choice(entries, found, settings.threshold - settings.margin, settings.margin))
      take(c);
    drop_taken();
  }
  return chosen;
}
