#pragma once

#include <vector>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "link/kept_links.h"

// The links among the entries of `db` that its export shows: every pair the
// user accepted, and with `proposed` also the linker's proposals on pairs
// not yet judged, marked as proposals. A rejected pair is never a link.
std::vector<PersonLink> export_links(const ExportDatabase& db, const KeptLinks& kept,
                                     bool proposed);
