#include "link/linker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace {
struct Candidate {
  std::size_t earlier, later;
  double base;
  double score = 0;
  int household = 0;  // other members of both households that are candidates too
};

// How two entries agree, field by field: each from 0 to 1, or negative
// where the pair cannot be one person.
struct Agreement {
  double surname = 0, given = 0, born = 0, place = 0;
  bool race_differs = false;
};

double surname_agreement(const LinkEntry& a, const LinkEntry& b) {
  if (a.plain_surname.empty() || b.plain_surname.empty()) return 0;
  if (a.plain_surname == b.plain_surname) return 1.0;
  if (a.nysiis == b.nysiis) return 0.8;
  if (jaro_winkler(a.plain_surname, b.plain_surname) >= 0.9) return 0.7;
  if (std::string_view(a.soundex) == b.soundex) return 0.5;
  return 0.0;
}

double given_agreement(const LinkEntry& a, const LinkEntry& b) {
  if (a.given.empty() || b.given.empty()) return -1;
  if (a.given == b.given) return 1.0;
  const bool initial = (a.given.size() == 1 || b.given.size() == 1) && a.given[0] == b.given[0];
  if (initial) return 0.6;
  if (jaro_winkler(a.given, b.given) >= 0.88) return 0.7;
  return -1;
}

double birth_agreement(const LinkEntry& a, const LinkEntry& b) {
  if (!a.birth_year_known || !b.birth_year_known) return 0.4;
  const double apart = std::fabs(a.birth_year - b.birth_year);
  if (apart > 5.5) return -1;
  if (apart <= 1.5) return 1.0;
  if (apart <= 2.5) return 0.75;
  return apart <= 3.5 ? 0.45 : 0.15;
}

double birthplace_agreement(const LinkEntry& a, const LinkEntry& b) {
  if (a.birthplace.empty() || b.birthplace.empty()) return 0.5;
  // A birthplace misread or written another way costs a link much, but
  // not all: the household can still carry it.
  return a.birthplace == b.birthplace ? 1.0 : -0.5;
}

Agreement agreement(const LinkEntry& a, const LinkEntry& b) {
  Agreement g;
  if (a.sex != 0 && b.sex != 0 && a.sex != b.sex) return {0, -1, 0, 0, false};
  g.given = given_agreement(a, b);
  if (g.given < 0) return g;
  g.born = birth_agreement(a, b);
  g.place = birthplace_agreement(a, b);
  g.surname = surname_agreement(a, b);
  g.race_differs = !a.race.empty() && !b.race.empty() && a.race != b.race;
  return g;
}

// The pair's score before its households are looked at; negative for a
// pair that cannot be one person.
double pair_score(const LinkEntry& a, const LinkEntry& b) {
  const Agreement g = agreement(a, b);
  if (g.given < 0 || g.born < 0) return -1;
  const double score = 0.35 * g.surname + 0.3 * g.given + 0.2 * g.born + 0.15 * g.place;
  return g.race_differs ? score * 0.8 : score;
}

// What agreed, in words, for a proposal.
std::string reasons_of(const LinkEntry& a, const LinkEntry& b, int household) {
  const Agreement g = agreement(a, b);
  std::string text = g.surname == 1.0   ? "surname"
                     : g.surname == 0.8 ? "surname by NYSIIS"
                     : g.surname == 0.7 ? "surname alike"
                     : g.surname > 0    ? "surname by Soundex"
                                        : "surname differs";
  text += g.given == 1.0 ? ", given name" : g.given == 0.6 ? ", initial" : ", given name alike";
  if (a.birth_year_known && b.birth_year_known) {
    char apart[48];
    std::snprintf(apart, sizeof apart, ", born %.0f years apart",
                  std::round(std::fabs(a.birth_year - b.birth_year)));
    text += apart;
  }
  if (g.place == 1.0) text += ", born in " + a.birthplace;
  if (g.race_differs) text += ", race differs";
  if (household > 0) text += ", " + std::to_string(household) + " of the household too";
  return text;
}

// The entries of the later year by the keys that bring candidates
// together: sex and the surname's Soundex code, and, for a woman whose
// surname may have changed, sex, given name and birthplace.
struct LaterIndex {
  std::unordered_map<std::string, std::vector<std::size_t>> by_surname, by_given;
};

std::string surname_key(const LinkEntry& e) {
  return std::string(1, e.sex) + e.soundex;
}
std::string given_key(const LinkEntry& e) {
  return std::string(1, e.sex) + e.given + '|' + e.birthplace;
}

LaterIndex index_later(const std::vector<LinkEntry>& entries,
                       const std::vector<std::size_t>& later) {
  LaterIndex index;
  for (std::size_t j : later) {
    index.by_surname[surname_key(entries[j])].push_back(j);
    if (entries[j].sex != 'M') index.by_given[given_key(entries[j])].push_back(j);
  }
  return index;
}

std::vector<Candidate> candidates(const std::vector<LinkEntry>& entries,
                                  const std::vector<std::size_t>& earlier,
                                  const std::vector<std::size_t>& later) {
  const LaterIndex index = index_later(entries, later);
  std::vector<Candidate> found;
  std::vector<std::size_t> seen;
  for (std::size_t i : earlier) {
    seen.clear();
    const auto consider = [&](const std::vector<std::size_t>* block) {
      if (!block) return;
      for (std::size_t j : *block) {
        if (std::find(seen.begin(), seen.end(), j) != seen.end()) continue;
        seen.push_back(j);
        const double score = pair_score(entries[i], entries[j]);
        if (score > 0.4) found.push_back({i, j, score});
      }
    };
    const auto lookup = [](const auto& map, const std::string& key) {
      const auto it = map.find(key);
      return it == map.end() ? nullptr : &it->second;
    };
    consider(lookup(index.by_surname, surname_key(entries[i])));
    if (entries[i].sex != 'M') consider(lookup(index.by_given, given_key(entries[i])));
  }
  return found;
}

// Raises each candidate by the other members of its two households that
// are candidates of one another too: a family found again together.
void add_household_evidence(const std::vector<LinkEntry>& entries, std::vector<Candidate>& found) {
  std::map<std::pair<std::size_t, std::size_t>, int> together;
  for (const Candidate& c : found) {
    if (c.base >= 0.55) ++together[{entries[c.earlier].household, entries[c.later].household}];
  }
  for (Candidate& c : found) {
    const auto it = together.find({entries[c.earlier].household, entries[c.later].household});
    const int others = it == together.end() ? 0 : it->second - (c.base >= 0.55 ? 1 : 0);
    c.household = others;
    c.score = std::min(1.0, c.base + 0.08 * std::min(others, 3));
  }
}

// Keeps the candidates that are the clear best for both of their entries.
std::vector<LinkProposal> unique_best(const std::vector<LinkEntry>& entries,
                                      std::vector<Candidate>& found, const LinkSettings& settings) {
  struct Best {
    double first = 0, second = 0;
    const Candidate* chosen = nullptr;
  };
  std::unordered_map<std::size_t, Best> by_earlier, by_later;
  const auto note = [](Best& b, const Candidate& c) {
    if (c.score > b.first) {
      b.second = b.first;
      b.first = c.score;
      b.chosen = &c;
    } else if (c.score > b.second) {
      b.second = c.score;
    }
  };
  for (const Candidate& c : found) {
    note(by_earlier[c.earlier], c);
    note(by_later[c.later], c);
  }
  std::vector<LinkProposal> proposals;
  for (const Candidate& c : found) {
    const Best& e = by_earlier[c.earlier];
    const Best& l = by_later[c.later];
    if (e.chosen != &c || l.chosen != &c || c.score < settings.threshold) continue;
    if (c.score - e.second < settings.margin || c.score - l.second < settings.margin) continue;
    proposals.push_back({c.earlier, c.later, c.score,
                         reasons_of(entries[c.earlier], entries[c.later], c.household)});
  }
  return proposals;
}
}  // namespace

double jaro_winkler(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return 0;
  const std::size_t range = std::max<std::size_t>(std::max(a.size(), b.size()) / 2, 1) - 1;
  std::vector<bool> a_matched(a.size()), b_matched(b.size());
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t from = i > range ? i - range : 0;
    const std::size_t to = std::min(b.size(), i + range + 1);
    for (std::size_t j = from; j < to; ++j) {
      if (b_matched[j] || a[i] != b[j]) continue;
      a_matched[i] = b_matched[j] = true;
      ++matches;
      break;
    }
  }
  if (matches == 0) return 0;
  std::size_t transpositions = 0;
  for (std::size_t i = 0, j = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++transpositions;
    ++j;
  }
  const double m = static_cast<double>(matches);
  const double jaro = (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
                       (m - static_cast<double>(transpositions) / 2) / m) /
                      3;
  std::size_t prefix = 0;
  while (prefix < 4 && prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  return jaro + static_cast<double>(prefix) * 0.1 * (1 - jaro);
}

std::vector<LinkProposal> propose_links(const std::vector<LinkEntry>& entries,
                                        const LinkSettings& settings) {
  std::map<int, std::vector<std::size_t>> by_year;
  for (std::size_t i = 0; i < entries.size(); ++i) by_year[entries[i].year].push_back(i);
  std::vector<Candidate> found;
  for (auto earlier = by_year.begin(); earlier != by_year.end(); ++earlier) {
    for (auto later = std::next(earlier); later != by_year.end(); ++later) {
      std::vector<Candidate> pair = candidates(entries, earlier->second, later->second);
      std::move(pair.begin(), pair.end(), std::back_inserter(found));
    }
  }
  add_household_evidence(entries, found);
  // Each pair of years settles its own: a person may be found in several.
  std::map<std::pair<int, int>, std::vector<Candidate>> by_years;
  for (Candidate& c : found) {
    by_years[{entries[c.earlier].year, entries[c.later].year}].push_back(std::move(c));
  }
  std::vector<LinkProposal> proposals;
  for (auto& [years, of_years] : by_years) {
    std::vector<LinkProposal> kept = unique_best(entries, of_years, settings);
    std::move(kept.begin(), kept.end(), std::back_inserter(proposals));
  }
  std::sort(proposals.begin(), proposals.end(), [](const auto& x, const auto& y) {
    return std::pair(x.earlier, x.later) < std::pair(y.earlier, y.later);
  });
  return proposals;
}
