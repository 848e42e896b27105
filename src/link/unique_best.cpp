#include "link/unique_best.h"

#include <algorithm>
#include <cstdint>

#include "link/joint_choice.h"
#include "link/workers.h"

namespace {
// The best and the next best score of an entry among its candidates, and
// the entry at the other end of its best: the candidates move as those
// taken are dropped, the entries do not.
struct Best {
  float first = 0, second = 0;
  std::uint32_t with = 0;

  void note(const Candidate& c, std::uint32_t other) {
    if (c.score > first) {
      second = first;
      first = c.score;
      with = other;
    } else if (c.score > second) {
      second = c.score;
    }
  }
  bool clear_choice(const Candidate& c, std::uint32_t other, const LinkSettings& settings) const {
    return with == other && c.score - second >= settings.margin - 1e-6;
  }
};

// The best of each entry to weigh again among `found`, in their order:
// the earlier entries' on one worker and the later's on another, which
// are entries of another census and never the same.
void find_best(const std::vector<Candidate>& found, const std::vector<bool>& weigh,
               std::vector<Best>& best) {
  for_each_run(
      2, 1,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t side = first; side < last; ++side) {
          const auto entry = [side](const Candidate& c) { return side == 0 ? c.earlier : c.later; };
          const auto other = [side](const Candidate& c) { return side == 0 ? c.later : c.earlier; };
          for (const Candidate& c : found) {
            if (weigh[entry(c)]) best[entry(c)] = Best{};
          }
          for (const Candidate& c : found) {
            if (weigh[entry(c)]) best[entry(c)].note(c, other(c));
          }
        }
      },
      [](std::size_t side) { return side; });
}

// The candidates that are the clear best of both their entries, in their
// order, among those of the entries weighed again: the best of the others
// is as it was, when they were not.
std::vector<Candidate> clear_choices(const std::vector<Candidate>& found,
                                     const std::vector<bool>& weighed,
                                     const std::vector<Best>& best, const LinkSettings& settings) {
  return on_workers<Candidate>(
      found.size(), 1 << 16,
      [&](std::size_t first, std::size_t last) {
        std::vector<Candidate> clear;
        for (std::size_t k = first; k < last; ++k) {
          const Candidate& c = found[k];
          if ((weighed[c.earlier] || weighed[c.later]) && c.score >= settings.threshold - 1e-6 &&
              best[c.earlier].clear_choice(c, c.later, settings) &&
              best[c.later].clear_choice(c, c.earlier, settings))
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
  // The entries whose candidates changed since their best was found: at
  // first all, then those that lost one. A round after the first few
  // weighs a few hundred among a million.
  std::vector<bool> weigh(entries, true);
  const auto take = [&](const Candidate& c) {
    linked[c.earlier] = linked[c.later] = true;
    chosen.push_back(c);
  };
  const auto drop_taken = [&] {
    std::erase_if(found, [&](const Candidate& c) {
      if (!linked[c.earlier] && !linked[c.later]) return false;
      weigh[c.earlier] = weigh[c.later] = true;
      return true;
    });
  };
  for (std::size_t before = found.size() + 1; found.size() < before;) {
    before = found.size();
    find_best(found, weigh, best);
    const std::vector<Candidate> clear = clear_choices(found, weigh, best, settings);
    std::fill(weigh.begin(), weigh.end(), false);
    for (const Candidate& c : clear) take(c);
    drop_taken();
    if (found.size() < before) continue;
    for (const Candidate& c :
         joint_choice(entries, found, settings.threshold - settings.margin, settings.margin))
      take(c);
    drop_taken();
  }
  return chosen;
}
