#include "link/unique_best.h"

#include <cstdint>

#include "link/joint_choice.h"
#include "link/workers.h"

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

// The best of each entry among `found`, in their order: the earlier
// entries' on one worker and the later's on another, which are entries of
// another census and never the same.
void find_best(const std::vector<Candidate>& found, std::vector<Best>& best) {
  for_each_run(
      2, 1,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t side = first; side < last; ++side) {
          const auto entry = [side](const Candidate& c) { return side == 0 ? c.earlier : c.later; };
          for (const Candidate& c : found) best[entry(c)] = Best{};
          for (std::uint32_t k = 0; k < found.size(); ++k) best[entry(found[k])].note(found[k], k);
        }
      },
      [](std::size_t side) { return side; });
}

// The candidates that are the clear best of both their entries, in their
// order.
std::vector<Candidate> clear_choices(const std::vector<Candidate>& found,
                                     const std::vector<Best>& best, const LinkSettings& settings) {
  return on_workers<Candidate>(
      found.size(), 1 << 16,
      [&](std::size_t first, std::size_t last) {
        std::vector<Candidate> clear;
        for (auto k = static_cast<std::uint32_t>(first); k < last; ++k) {
          const Candidate& c = found[k];
          if (c.score >= settings.threshold - 1e-6 &&
              best[c.earlier].clear_choice(c, k, settings) &&
              best[c.later].clear_choice(c, k, settings))
            clear.push_back(c);
        }
        return clear;
      },
      [](std::size_t k) { return k; });
}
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
    find_best(found, best);
    for (const Candidate& c : clear_choices(found, best, settings)) take(c);
    drop_taken();
    if (found.size() < before) continue;
    for (const Candidate& c :
         joint_choice(entries, found, settings.threshold - settings.margin, settings.margin))
      take(c);
    drop_taken();
  }
  return chosen;
}
