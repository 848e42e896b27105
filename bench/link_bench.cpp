// The linker on simulated censuses of 1850 to 1920, whose true links are
// known, beside an ABE-style baseline (exact standardised names, the same
// birthplace, births within two years, unique on both sides): precision
// and recall of both, for men and for women, for each census and the next.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "census_simulation.h"
#include "link/linker.h"
#include "scratch_folder.h"

namespace {
namespace fs = std::filesystem;

// A simulated population with its entries read back from the databases written for it. Each
// database is read under its index in `censuses.directories`, by which `person` finds who an entry
// really is. The folder is declared first and so destroyed last, after the databases opened from
// it.
struct Simulated {
  Simulated(int households, unsigned seed) : root("link_bench_" + std::to_string(seed)) {
    SimulationOptions options;
    options.households = households;
    options.seed = seed;
    censuses = simulate_censuses(root.path().string(), options);
    for (std::size_t d = 0; d < censuses.directories.size(); ++d) {
      ExportDatabase& db = databases.emplace_back();
      std::error_code error;
      open_export_database(censuses.directories[d], db, error);
      read_link_entries(db, d, households_read, entries);
    }
  }
  // The true person behind an entry, found by database, header and slot, or -1 when the simulation
  // recorded nobody there.
  int person(const LinkEntry& e) const {
    const auto it = censuses.person.find({e.database, e.header_no, e.slot});
    return it == censuses.person.end() ? -1 : it->second;
  }

  ScratchFolder root;
  SimulatedCensuses censuses;
  std::deque<ExportDatabase> databases;
  std::size_t households_read = 0;
  std::vector<LinkEntry> entries;
};

// ABE's rule: the same standardised names and birthplace, births within two
// years, and no other entry of the other census so close on either side.
std::vector<LinkProposal> abe_links(const std::vector<LinkEntry>& entries) {
  // Sex is part of the key beside the names and birthplace. Entries without a known birth year are
  // left out, so they neither get a link nor spoil the uniqueness of another.
  std::map<std::tuple<int, std::string, std::string, std::string, char>, std::vector<std::size_t>>
      by_key;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LinkEntry& e = entries[i];
    if (!e.birth_year_known) continue;
    by_key[{e.year, e.plain_surname, e.given, e.birthplace, e.sex}].push_back(i);
  }
  // The entries of `year` with the same key as `e`, born at most 2.0 years apart, the limit
  // included: 1840 matches 1842 but not 1843.
  const auto matches = [&](const LinkEntry& e, int year) {
    std::vector<std::size_t> found;
    const auto it = by_key.find({year, e.plain_surname, e.given, e.birthplace, e.sex});
    if (it == by_key.end()) return found;
    for (std::size_t j : it->second) {
      if (std::fabs(entries[j].birth_year - e.birth_year) <= 2.0) found.push_back(j);
    }
    return found;
  };
  std::set<int> years;
  for (const LinkEntry& e : entries) years.insert(e.year);
  std::vector<LinkProposal> links;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].birth_year_known) continue;
    // Tries each later census, not just the next one; `quality` passes over links that skip a
    // census.
    for (int later : years) {
      if (later <= entries[i].year) continue;
      const std::vector<std::size_t> there = matches(entries[i], later);
      if (there.size() != 1) continue;
      // The match is symmetric, so looking back finds entry `i` itself, and a count of one means
      // it has no rival. If births of 1840 and 1841 in one census both match a single 1842 in the
      // next, neither is linked.
      if (matches(entries[there[0]], entries[i].year).size() != 1) continue;
      links.push_back({i, there[0], 1.0, {}});
    }
  }
  return links;
}

// Ten links proposed, eight of them right, among twenty possible give a precision of 0.8 and a
// recall of 0.4. With nothing to divide by, the rate is 0 rather than NaN.
struct Quality {
  double proposed = 0, right = 0, possible = 0;
  double precision() const { return proposed == 0 ? 0 : right / proposed; }
  double recall() const { return possible == 0 ? 0 : right / possible; }
};

// By census pair (the earlier year) and sex: how many links were proposed,
// how many are right, and how many persons are in both censuses.
std::map<std::pair<int, char>, Quality> quality(const Simulated& s,
                                                const std::vector<LinkProposal>& links) {
  std::map<std::pair<int, char>, Quality> q;
  std::map<int, int> next_year;
  for (std::size_t i = 0; i + 1 < s.censuses.years.size(); ++i) {
    next_year[s.censuses.years[i]] = s.censuses.years[i + 1];
  }
  // Sets, so a person entered twice in a census counts once among the possible links. These counts
  // depend on the simulation alone and so are equal for both linkers.
  std::map<int, std::set<int>> in_year;
  for (const LinkEntry& e : s.entries) in_year[e.year].insert(s.person(e));
  for (const auto& [year, later] : next_year) {
    for (int p : in_year[year]) {
      if (in_year[later].count(p))
        q[{year, s.censuses.sex[static_cast<std::size_t>(p)]}].possible++;
    }
  }
  for (const LinkProposal& l : links) {
    const LinkEntry& a = s.entries[l.earlier];
    const LinkEntry& b = s.entries[l.later];
    // The last census has no successor: the lookup then adds a zero, which equals no census year,
    // and the link is skipped.
    if (next_year[a.year] != b.year) continue;
    const int pa = s.person(a);
    // Counted under the sex of the earlier entry's true person, whatever the entry itself says.
    Quality& of = q[{a.year, s.censuses.sex[static_cast<std::size_t>(pa)]}];
    of.proposed++;
    if (pa == s.person(b)) of.right++;
  }
  return q;
}

// The argument is the simulation's seed. Simulating and scoring stay outside the loop, so the time
// is that of `propose_links` alone.
void BM_LinkSimulatedCensuses(benchmark::State& state) {
  const unsigned seed = static_cast<unsigned>(state.range(0));
  const Simulated s(1500, seed);
  std::vector<LinkProposal> links;
  for (auto _ : state) links = propose_links(s.entries);
  const auto ours = quality(s, links);
  const auto abe = quality(s, abe_links(s.entries));
  std::fprintf(stderr, "seed %u: %zu entries\n%-10s %-5s %9s %7s %9s %7s %6s\n", seed,
               s.entries.size(), "censuses", "sex", "precision", "recall", "ABE prec", "ABE rec",
               "ratio");
  for (const auto& [key, q] : ours) {
    const Quality& base = abe.at(key);
    // For the printed label only: 1900 follows 1880, and elsewhere the next census is ten years
    // on.
    const int later = key.first == 1880 ? 1900 : key.first + 10;
    std::fprintf(stderr, "%d-%d %-5s %9.3f %7.3f %9.3f %7.3f %6.3f\n", key.first, later,
                 key.second == 'M' ? "men" : "women", q.precision(), q.recall(), base.precision(),
                 base.recall(), base.recall() == 0 ? 0 : q.recall() / base.recall());
    const std::string name = std::to_string(key.first) + (key.second == 'M' ? "_men" : "_women");
    state.counters[name + "_precision"] = q.precision();
    // Our recall over the baseline's: 0.6 against 0.3 gives 2, and a baseline of 0 gives 0.
    state.counters[name + "_recall_ratio"] = base.recall() == 0 ? 0 : q.recall() / base.recall();
  }
}
// Five seeds, five populations. Fixing the iterations at one spares the trial runs that would
// otherwise simulate and print the table again.
BENCHMARK(BM_LinkSimulatedCensuses)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
}  // namespace
