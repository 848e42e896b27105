#include "link/linker.h"

#include <algorithm>
#include <map>

#include "link/pair_score.h"
#include "link/unique_best.h"
#include "link/workers.h"
#include "link/year_pair.h"

namespace {
// How many candidates of an entry are kept: an entry with more that score
// near its best is no clear choice whatever its household.
constexpr std::size_t kMostCandidates = 8;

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
