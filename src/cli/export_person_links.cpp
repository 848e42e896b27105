/*
 * Turns links that name entries by citation into pairs of places in the databases being exported.
 * All databases are read into one list of people, each citation is looked up there, and proposals,
 * when asked for, come after the accepted links.
 */
#include "cli/export_person_links.h"

#include <algorithm>
#include <set>

#include "link/link_citation.h"
#include "link/linker.h"
#include "link/page_copies.h"

namespace {
EntryPlace place_of(const LinkPeople& people, std::size_t person) {
  const LinkPerson& p = people.people[person];
  const LinkPage& page = people.pages[p.page];
  return {page.header_no, p.slot, static_cast<std::uint16_t>(page.database)};
}
}  // namespace

std::vector<PersonLink> export_person_links(const ExportDatabases& dbs, const KeptLinks& kept,
                                            bool proposed, std::size_t& unclear) {
  unclear = 0;
  if (kept.links().empty() && !proposed) return {};
  LinkPeople people;
  for (std::size_t d = 0; d < dbs.size(); ++d)
    read_link_people(dbs[d], static_cast<std::uint32_t>(d), people);
  // Copies go before the index is built, or a page held twice would match a citation twice and
  // make its link unclear.
  drop_copied_pages(people);
  const CitationIndex index(people);
  std::vector<PersonLink> links;
  std::set<EntryPair> judged;
  for (const KeptLink& link : kept.links()) {
    const std::vector<std::size_t> earlier = index.find(link.earlier);
    const std::vector<std::size_t> later = index.find(link.later);
    for (const std::size_t a : earlier) {
      // Whatever the verdict, every candidate pair counts as judged: two earlier matches and one
      // later give two pairs, and neither is proposed below.
      for (const std::size_t b : later) judged.insert(std::minmax(a, b));
    }
    if (link.verdict != LinkVerdict::accepted || earlier.empty() || later.empty()) continue;
    if (earlier.size() > 1 || later.size() > 1) {
      ++unclear;
      continue;
    }
    links.push_back({place_of(people, earlier[0]), place_of(people, later[0])});
  }
  if (!proposed) return links;
  for (const LinkProposal& p : propose_links(people)) {
    if (!judged.contains(std::minmax(p.earlier, p.later)))
      links.push_back({place_of(people, p.earlier), place_of(people, p.later), true, p.score});
  }
  return links;
}
