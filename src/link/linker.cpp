#include "link/linker.h"

#include <algorithm>
#include <map>

#include "link/joint_choice.h"
#include "link/pair_score.h"
#include "link/workers.h"
#include "link/year_pair.h"

namespace {
// How many candidates of an entry are kept: an entry with more that score
// near its best is no clear choice whatever its household.
constexpr std::size_t kMostCandidates = 8;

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

// The candidates that are the clear best for both of their entries; then,
// among the entries left, those that have become so now that the ones
// linked are no longer in the way; and where none has, those the pairing
// of a few namesakes together settles; until none is left to settle.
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

// The proposals of the candidates chosen, each with its reasons in words.
std::vector<LinkProposal> proposals_of(const LinkContext& context,
                                       const std::vector<Candidate>& chosen) {
  return on_workers<LinkProposal>(
      chosen.size(), 4096,
      [&](std::size_t first, std::size_t last) {
        PairScore score(context.people, context.roles);
        std::vector<LinkProposal> made;
        for (std::size_t k = first; k < last; ++k) {
          const Candidate& c = chosen[k];
          made.push_back({c.earlier, c.later, std::min(1.0, static_cast<double>(c.score)),
                          score.reasons(context.people.people[c.earlier],
                                        context.people.people[c.later], c.kin)});
        }
        return made;
      },
      [](std::size_t k) { return k; });
}
}  // namespace

std::vector<LinkProposal> propose_links(const LinkPeople& people, const LinkSettings& settings) {
  std::map<int, std::vector<std::uint32_t>> by_year;
  for (std::uint32_t i = 0; i < people.people.size(); ++i) {
    by_year[people.year(people.people[i])].push_back(i);
  }
  const LinkContext context(people);
  std::vector<Candidate> chosen;
  // Each pair of years settles its own: a person may be found in several.
  for (auto earlier = by_year.begin(); earlier != by_year.end(); ++earlier) {
    for (auto later = std::next(earlier); later != by_year.end(); ++later) {
      const std::vector<Candidate> found =
          year_pair_candidates(context, earlier->second, later->second,
                               settings.threshold - settings.margin, kMostCandidates);
      const std::vector<Candidate> kept = unique_best(people.people.size(), found, settings);
      chosen.insert(chosen.end(), kept.begin(), kept.end());
    }
  }
  sort_on_workers(chosen, [](const Candidate& x, const Candidate& y) {
    return std::pair(x.earlier, x.later) < std::pair(y.earlier, y.later);
  });
  return proposals_of(context, chosen);
}

std::vector<LinkProposal> propose_links(const std::vector<LinkEntry>& entries,
                                        const LinkSettings& settings) {
  return propose_links(link_people(entries), settings);
}
