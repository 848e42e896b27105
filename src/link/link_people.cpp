#include "link/link_people.h"

#include <numeric>
#include <optional>

#include "link/link_run.h"
#include "link/workers.h"

namespace {
// Fewer pages than this are read on one worker: a run is worth a thread.
constexpr std::size_t kLeastPages = 64;

// The pages of each database in census order, one database after another,
// each database's put in order on a worker of its own.
std::vector<LinkSourcePage> pages_in_order(const LinkSources& sources) {
  std::vector<std::vector<CensusPageRef>> orders(sources.databases.size());
  for_each_run(
      orders.size(), 1,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t d = first; d < last; ++d) {
          CensusPass damage;  // pages of no census year hold no entries to link
          orders[d] = census_order(*sources.databases[d], 0, damage);
        }
      },
      [](std::size_t d) { return d; });
  std::vector<LinkSourcePage> pages;
  for (std::uint32_t d = 0; d < orders.size(); ++d) {
    for (const CensusPageRef& ref : orders[d]) pages.push_back({ref, d});
  }
  return pages;
}

// How far ahead of the text interned the next is asked for.
constexpr std::size_t kTextsAhead = 8;

// What a run's numbers become among all the people read.
struct RunPlace {
  std::vector<NamePool::Id> id;  // by the run's own; none where they are kept
  std::uint32_t pages_before = 0;
  std::uint32_t households_before = 0;
};

// The run's texts numbered as in `names`.
std::vector<NamePool::Id> numbers_in(NamePool& names, const NamePool& own) {
  std::vector<NamePool::Id> id(own.size());
  for (NamePool::Id k = 0; k < own.size(); ++k) {
    if (k + kTextsAhead < own.size()) names.prefetch(own.text(k + kTextsAhead));
    id[k] = names.intern(own.text(k));
  }
  return id;
}

// Adds the texts and pages of each run to `out` in the order of the runs,
// and settles whether each run's first entry goes on with the household
// before it: the texts come out numbered as one reader reading the runs in
// turn numbers them, since a run's pool holds its texts in the order the
// run first met them.
std::vector<RunPlace> place_runs(const std::vector<LinkRun>& runs, std::size_t first_person,
                                 LinkPeople& out) {
  std::vector<RunPlace> places(runs.size());
  std::optional<HeldEntry> before;
  if (first_person > 0) before.emplace(out.names, out.pages, out.people[first_person - 1]);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const LinkRun& run = runs[r];
    RunPlace& place = places[r];
    if (run.names != &out.names) place.id = numbers_in(out.names, *run.names);
    place.pages_before = static_cast<std::uint32_t>(out.pages.size());
    for (LinkPage page : run.pages) {
      if (!place.id.empty()) {
        for (NamePool::Id* field : {&page.state, &page.county, &page.district, &page.page})
          *field = place.id[*field];
      }
      out.pages.push_back(page);
    }
    if (run.people.empty()) continue;
    const bool opens =
        !before || opens_household(*before, {*run.names, run.pages, run.people.front()});
    place.households_before = out.households - (opens ? 0 : 1);
    out.households = place.households_before + run.households;
    before.emplace(*run.names, run.pages, run.people.back());
  }
  return places;
}

// The run's people numbered as the people read: their texts, pages and
// households.
void renumber(std::span<LinkPerson> people, const RunPlace& place) {
  for (LinkPerson& p : people) {
    p.page += place.pages_before;
    p.household += place.households_before;
    if (place.id.empty()) continue;
    for (NamePool::Id* field :
         {&p.surname, &p.given_names, &p.plain_surname, &p.given, &p.nysiis, &p.soundex,
          &p.birthplace, &p.race, &p.relationship, &p.age_text, &p.birthplace_text})
      *field = place.id[*field];
  }
}
}  // namespace

void read_link_people(std::span<const ExportDatabase* const> databases, std::uint32_t first_number,
                      LinkPeople& out) {
  const LinkSources sources{databases, first_number};
  const std::vector<LinkSourcePage> pages = pages_in_order(sources);
  const auto run_of = [&](std::size_t first, std::size_t last) {
    return std::span<const LinkSourcePage>(pages).subspan(first, last - first);
  };
  const auto any_page = [](std::size_t k) { return k; };
  // Each run's entries are counted first, so that each is read straight
  // into its place among all the people.
  std::vector<std::size_t> counts(report_workers());
  const std::size_t parts = for_each_run(
      pages.size(), kLeastPages,
      [&](std::size_t part, std::size_t first, std::size_t last) {
        counts[part] = count_link_entries(sources, run_of(first, last));
      },
      any_page);
  const std::size_t first_person = out.people.size();
  out.people.resize(first_person + std::accumulate(counts.begin(), counts.end(), std::size_t{0}));
  std::vector<LinkRun> runs(parts);
  std::vector<NamePool> own(parts - 1);  // the first run's texts go straight into out's
  for (std::size_t part = 0, at = first_person; part < parts; at += counts[part++]) {
    runs[part].names = part == 0 ? &out.names : &own[part - 1];
    runs[part].people = std::span<LinkPerson>(out.people).subspan(at, counts[part]);
  }
  for_each_run(
      pages.size(), kLeastPages,
      [&](std::size_t part, std::size_t first, std::size_t last) {
        read_link_run(sources, run_of(first, last), runs[part]);
      },
      any_page);
  const std::vector<RunPlace> places = place_runs(runs, first_person, out);
  for_each_run(
      runs.size(), 1,
      [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t r = first; r < last; ++r) renumber(runs[r].people, places[r]);
      },
      any_page);
}

void read_link_people(const ExportDatabase& db, std::uint32_t database, LinkPeople& out) {
  const ExportDatabase* const databases[] = {&db};
  read_link_people(databases, database, out);
}
