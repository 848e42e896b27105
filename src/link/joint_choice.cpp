#include "link/joint_choice.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

#include "link/workers.h"

namespace {
// The most candidates a group may have: every way of pairing them is
// weighed, and beyond a few the namesakes are too many to tell apart.
constexpr std::size_t kMostInGroup = 8;

// The entries joined by candidates, each group known by one of its
// entries.
class Groups {
 public:
  explicit Groups(std::size_t entries) : parent_(entries) {
    std::iota(parent_.begin(), parent_.end(), std::uint32_t{0});
  }
  std::uint32_t root(std::uint32_t e) {
    while (parent_[e] != e) e = parent_[e] = parent_[parent_[e]];
    return e;
  }
  void join(std::uint32_t a, std::uint32_t b) { parent_[root(a)] = root(b); }

 private:
  std::vector<std::uint32_t> parent_;
};

// The best pairing of a group's candidates, by the sum of their weights,
// leaving out candidate `banned` (or none).
class Pairing {
 public:
  Pairing(const std::vector<Candidate>& group, double least) : group_(group) {
    for (const Candidate& c : group) weight_.push_back(c.score - least);
  }

  double best(std::size_t banned, std::vector<std::size_t>* chosen = nullptr) {
    banned_ = banned;
    best_ = -1;
    taken_.clear();
    current_.clear();
    search(0, 0);
    if (chosen) *chosen = best_links_;
    return best_;
  }

 private:
  void search(std::size_t k, double sum) {
    if (k == group_.size()) {
      if (sum > best_ + 1e-9) {
        best_ = sum;
        best_links_ = current_;
      }
      return;
    }
    search(k + 1, sum);
    const Candidate& c = group_[k];
    if (k == banned_ || taken(c.earlier) || taken(c.later)) return;
    taken_.push_back(c.earlier);
    taken_.push_back(c.later);
    current_.push_back(k);
    search(k + 1, sum + weight_[k]);
    current_.pop_back();
    taken_.resize(taken_.size() - 2);
  }
  bool taken(std::uint32_t e) const {
    return std::find(taken_.begin(), taken_.end(), e) != taken_.end();
  }

  const std::vector<Candidate>& group_;
  std::vector<double> weight_;
  std::size_t banned_ = 0;
  double best_ = -1;
  std::vector<std::uint32_t> taken_;
  std::vector<std::size_t> current_, best_links_;
};
}  // namespace

std::vector<Candidate> joint_choice(std::size_t entries, const std::vector<Candidate>& left,
                                    double least, double margin) {
  Groups groups(entries);
  for (const Candidate& c : left) groups.join(c.earlier, c.later);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> by_group;  // root, candidate
  by_group.reserve(left.size());
  for (std::size_t k = 0; k < left.size(); ++k)
    by_group.push_back({groups.root(left[k].earlier), static_cast<std::uint32_t>(k)});
  sort_on_workers(by_group, std::less<>());
  std::vector<std::size_t> starts;  // of each group in by_group; one more at the end
  for (std::size_t k = 0; k < by_group.size(); ++k) {
    if (k == 0 || by_group[k].first != by_group[k - 1].first) starts.push_back(k);
  }
  starts.push_back(by_group.size());
  // Each group settles alone, whatever the others: the groups are shared
  // out among the workers.
  return on_workers<Candidate>(
      starts.size() - 1, 1024,
      [&](std::size_t first, std::size_t last) {
        std::vector<Candidate> chosen;
        std::vector<Candidate> group;
        std::vector<std::size_t> links;
        for (std::size_t g = first; g < last; ++g) {
          if (starts[g + 1] - starts[g] > kMostInGroup) continue;
          group.clear();
          for (std::size_t k = starts[g]; k < starts[g + 1]; ++k)
            group.push_back(left[by_group[k].second]);
          Pairing pairing(group, least);
          const double best = pairing.best(group.size(), &links);
          for (std::size_t link : links) {
            if (best - pairing.best(link) >= margin - 1e-6) chosen.push_back(group[link]);
          }
        }
        return chosen;
      },
      [](std::size_t g) { return g; });
}
