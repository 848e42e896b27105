#include "link/joint_choice.h"

#include <algorithm>
#include <numeric>

namespace {
// The most candidates a group may have: every way of pairing them is
// weighed, and beyond a few the namesakes are too many to tell apart.
constexpr std::size_t kMostInGroup = 8;

// The entries joined by candidates, each group known by one of its
// entries.
class Groups {
 public:
  explicit Groups(std::size_t entries) : parent_(entries) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
  }
  std::size_t root(std::size_t e) {
    while (parent_[e] != e) e = parent_[e] = parent_[parent_[e]];
    return e;
  }
  void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

 private:
  std::vector<std::size_t> parent_;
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
  std::vector<std::pair<std::size_t, std::size_t>> by_group;  // root, candidate
  for (std::size_t k = 0; k < left.size(); ++k)
    by_group.push_back({groups.root(left[k].earlier), k});
  std::sort(by_group.begin(), by_group.end());
  std::vector<Candidate> chosen;
  for (std::size_t from = 0; from < by_group.size();) {
    std::size_t to = from;
    while (to < by_group.size() && by_group[to].first == by_group[from].first) ++to;
    if (to - from <= kMostInGroup) {
      std::vector<Candidate> group;
      for (std::size_t k = from; k < to; ++k) group.push_back(left[by_group[k].second]);
      Pairing pairing(group, least);
      std::vector<std::size_t> links;
      const double best = pairing.best(group.size(), &links);
      for (std::size_t link : links) {
        if (best - pairing.best(link) >= margin - 1e-6) chosen.push_back(group[link]);
      }
    }
    from = to;
  }
  return chosen;
}
