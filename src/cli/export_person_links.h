#pragma once

#include <cstddef>
#include <vector>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "link/kept_links.h"

// The links among the entries of the databases an export shows: every pair
// the user accepted, and with `proposed` also the linker's proposals on
// pairs not yet judged, marked as proposals. A rejected pair is never a
// link.
//
// A page that several of the databases hold (a merged database beside one
// it was merged from) is one page, as the linker and the review screen see
// it: its first copy, in the order the databases are given, takes the
// links; every copy is still exported. A citation that names entries of
// two different pages (pages that lack a page number, say) cannot tell
// which is meant: such an accepted link joins no one and is counted in
// `unclear`, so that two different persons are never made one.
std::vector<PersonLink> export_person_links(const ExportDatabases& dbs, const KeptLinks& kept,
                                            bool proposed, std::size_t& unclear);
