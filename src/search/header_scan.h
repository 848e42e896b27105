#pragma once

#include <cstdint>
#include <vector>

#include "search/prepared_criteria.h"
#include "store/open_database.h"

// Scans headers 2 to header_count once, in record order, and answers the
// record numbers of those that pass every given header criterion and, when
// entry criteria are given, have an entry that passes all of them at once.
// Person records are read only for headers that passed, and only up to the
// first entry that matches.
std::vector<std::uint16_t> scan_headers(const OpenDatabase& db, const PreparedCriteria& criteria);
