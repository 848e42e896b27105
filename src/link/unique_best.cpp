#include "link/unique_best.h"

#include <algorithm>
#include <cstdint>
#include <span>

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

// Settles the candidates a round at a time, as if every round weighed all
// those left; but an entry's best changes only when one of its candidates
// goes, so a round weighs only the entries that lost one in the last, and
// the pairing of namesakes only the groups that changed since it last ran:
// the rest would settle as they did, and none of them did.
class Settling {
 public:
  Settling(std::size_t entries, const std::vector<Candidate>& found, const LinkSettings& settings)
      : found_(found),
        settings_(settings),
        alive_(found.size(), true),
        first_(entries + 1, 0),
        best_(entries),
        dirty_(entries, false),
        changed_(entries, false) {
    for (const Candidate& c : found) {
      ++first_[c.earlier + 1];
      ++first_[c.later + 1];
    }
    for (std::size_t e = 1; e < first_.size(); ++e) first_[e] += first_[e - 1];
    of_entry_.resize(first_.back());
    std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
    for (std::uint32_t k = 0; k < found.size(); ++k) {
      of_entry_[next[found[k].earlier]++] = k;
      of_entry_[next[found[k].later]++] = k;
    }
    for (const Candidate& c : found) {
      mark(c.earlier);
      mark(c.later);
    }
  }

  std::vector<Candidate> run() {
    while (true) {
      if (take_clear_choices()) continue;
      if (!take_joint_choices()) break;
    }
    return chosen_;
  }

 private:
  std::span<const std::uint32_t> candidates_of(std::uint32_t entry) const {
    return std::span(of_entry_).subspan(first_[entry], first_[entry + 1] - first_[entry]);
  }

  void mark(std::uint32_t entry) {
    if (!dirty_[entry]) {
      dirty_[entry] = true;
      dirty_list_.push_back(entry);
    }
    if (!changed_[entry]) {
      changed_[entry] = true;
      changed_list_.push_back(entry);
    }
  }

  // One round: the candidates the clear best of both their entries, found
  // among those of the entries whose best may have changed.
  bool take_clear_choices() {
    std::vector<std::uint32_t> entries;
    entries.swap(dirty_list_);
    for (std::uint32_t e : entries) {
      dirty_[e] = false;
      best_[e] = Best{};
      for (std::uint32_t k : candidates_of(e)) {
        if (alive_[k]) best_[e].note(found_[k], k);
      }
    }
    std::vector<std::uint32_t> clear;
    for (std::uint32_t e : entries) {
      for (std::uint32_t k : candidates_of(e)) {
        const Candidate& c = found_[k];
        if (alive_[k] && c.score >= settings_.threshold - 1e-6 &&
            best_[c.earlier].clear_choice(c, k, settings_) &&
            best_[c.later].clear_choice(c, k, settings_))
          clear.push_back(k);
      }
    }
    // A candidate of two entries both weighed is found twice.
    std::sort(clear.begin(), clear.end());
    clear.erase(std::unique(clear.begin(), clear.end()), clear.end());
    for (std::uint32_t k : clear) take(found_[k]);
    return !clear.empty();
  }

  // The pairing of namesakes, over the groups of entries that changed
  // since it last ran (at first, all of them).
  bool take_joint_choices() {
    const std::vector<Candidate> left = left_in_changed_groups();
    const std::vector<Candidate> chosen =
        joint_choice(best_.size(), left, settings_.threshold - settings_.margin, settings_.margin);
    for (std::uint32_t e : changed_list_) changed_[e] = false;
    changed_list_.clear();
    for (const Candidate& c : chosen) take(c);
    return !chosen.empty();
  }

  // The candidates left of every group that holds an entry changed, in
  // their order.
  std::vector<Candidate> left_in_changed_groups() {
    std::vector<bool> reached(best_.size(), false);
    std::vector<std::uint32_t> to_visit;
    std::vector<std::uint32_t> left;
    for (std::uint32_t start : changed_list_) {
      if (reached[start]) continue;
      reached[start] = true;
      to_visit.push_back(start);
      while (!to_visit.empty()) {
        const std::uint32_t e = to_visit.back();
        to_visit.pop_back();
        for (std::uint32_t k : candidates_of(e)) {
          if (!alive_[k]) continue;
          const Candidate& c = found_[k];
          if (c.earlier == e) left.push_back(k);  // once, from its earlier entry
          const std::uint32_t other = c.earlier == e ? c.later : c.earlier;
          if (!reached[other]) {
            reached[other] = true;
            to_visit.push_back(other);
          }
        }
      }
    }
    std::sort(left.begin(), left.end());
    std::vector<Candidate> candidates;
    candidates.reserve(left.size());
    for (std::uint32_t k : left) candidates.push_back(found_[k]);
    return candidates;
  }

  // Links the candidate's two entries: their other candidates go, and the
  // entries at their other ends are weighed again.
  void take(const Candidate& c) {
    chosen_.push_back(c);
    for (std::uint32_t entry : {c.earlier, c.later}) {
      for (std::uint32_t k : candidates_of(entry)) {
        if (!alive_[k]) continue;
        alive_[k] = false;
        mark(found_[k].earlier);
        mark(found_[k].later);
      }
    }
  }

  const std::vector<Candidate>& found_;
  const LinkSettings& settings_;
  std::vector<bool> alive_;              // by candidate
  std::vector<std::uint32_t> first_;     // by entry, into of_entry_; one more at the end
  std::vector<std::uint32_t> of_entry_;  // candidates by entry, each entry's in their order
  std::vector<Best> best_;               // by entry
  // The entries whose candidates changed since the last round, and since
  // the namesakes were last paired.
  std::vector<bool> dirty_, changed_;
  std::vector<std::uint32_t> dirty_list_, changed_list_;
  std::vector<Candidate> chosen_;
};
}  // namespace

std::vector<Candidate> unique_best(std::size_t entries, const std::vector<Candidate>& found,
                                   const LinkSettings& settings) {
  return Settling(entries, found, settings).run();
}
