#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "export/census_pages.h"
#include "link/link_people.h"

// A run of pages in census order, read on a worker of its own straight
// from the records where they lie: only the fields the linker compares and
// shows, each text once in the run's own pool, and what the linker makes
// of a text (its plain or standard form, a surname's codes) worked out
// once for each text of the pool. Runs read side by side are joined after
// in their order, which numbers every text as one reader reading them all
// in turn would have.
struct LinkRun {
  // The run's own pool; or, for the first run, the pool of all the people
  // read, whose numbers its texts then keep.
  NamePool* names = nullptr;
  std::vector<LinkPage> pages;  // texts by `names`
  // Its entries' place among all those read, their pages by `pages`,
  // texts by `names`, their households counted from 1 within the run as
  // though its first entry opened one.
  std::span<LinkPerson> people;
  std::uint32_t households = 0;
};

// The databases read together, each by its number among those read.
struct LinkSources {
  std::span<const ExportDatabase* const> databases;
  std::uint32_t first_number = 0;  // the number of databases[0]
};

// A page of the databases in census order.
struct LinkSourcePage {
  CensusPageRef ref;
  std::uint32_t database = 0;  // into LinkSources::databases
};

// How many entries the pages hold: the slots that name a record of the
// person file, which are all that are read of a damaged page.
std::size_t count_link_entries(const LinkSources& sources, std::span<const LinkSourcePage> pages);

// Reads the pages into `run`, whose people are as many as the pages hold.
void read_link_run(const LinkSources& sources, std::span<const LinkSourcePage> pages, LinkRun& run);

// An entry as one of the runs (or the people read before) holds it.
struct HeldEntry {
  const NamePool& names;
  const std::vector<LinkPage>& pages;
  const LinkPerson& person;
};

// Whether `next` opens a household after `before`: the head opens one; a
// year that asked no relationship starts one where the page or the
// surname changes.
bool opens_household(const HeldEntry& before, const HeldEntry& next);
