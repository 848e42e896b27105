/*
 * Joins the user's verdicts and the linker's proposals into the links of one export, accepted
 * pairs first. Both speak of entries by their index in one vector, which place_of turns into a
 * page and slot at the end.
 */
#include "link/export_links.h"

#include <map>

#include "link/linker.h"

namespace {
EntryPlace place_of(const LinkEntry& entry) {
  return {entry.header_no, entry.slot};
}
}  // namespace

std::vector<PersonLink> export_links(const ExportDatabase& db, const KeptLinks& kept,
                                     bool proposed) {
  // Without verdicts or proposals there can be no link, so the entries are not read.
  if (kept.links().empty() && !proposed) return {};
  std::vector<LinkEntry> entries;
  std::size_t households = 0;
  read_link_entries(db, 0, households, entries);
  const std::map<EntryPair, LinkVerdict> judged = verdicts_on_entries(kept, CitationIndex(entries));
  std::vector<PersonLink> links;
  for (const auto& [pair, verdict] : judged) {
    if (verdict == LinkVerdict::accepted)
      links.push_back({place_of(entries[pair.first]), place_of(entries[pair.second])});
  }
  if (!proposed) return links;
  for (const LinkProposal& p : propose_links(entries)) {
    // The verdicts' keys hold the smaller index first, so the proposal's pair is put in that order
    // before the lookup.
    if (!judged.contains(std::minmax(p.earlier, p.later)))
      links.push_back({place_of(entries[p.earlier]), place_of(entries[p.later]), true, p.score});
  }
  return links;
}
