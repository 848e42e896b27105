#pragma once

#include <string>

// What a generated database holds: only what the program itself could have
// written, so that `check` finds nothing in it; or the same pages with each
// household page naming as many records as a population page, one household
// and the rest that the program never shows, for the check's way with a
// damaged database (a finding for each extra slot).
enum class LargeDatabaseKind { sound, damaged };

// Writes a database of `pages` census pages into `directory` (which must
// exist): rol$head.dta with the scratch header and the pages, rol$pers.dta
// with their entries, `entries_per_page` on a population page and one
// household on a household page. The data is varied the way a transcribed
// database is (all thirteen census years, each page's fields those of its
// year's header form, several states and counties, surnames that share
// Soundex codes, page and family numbers, no entry twice on a page) and the
// same for the same arguments. At most 65534 pages of 24 entries
// (std::invalid_argument beyond); std::runtime_error when a file cannot be
// written.
inline constexpr int kLargestPageCount = 65534;
inline constexpr int kMostEntriesPerPage = 24;

void make_large_database(const std::string& directory, int pages = kLargestPageCount,
                         int entries_per_page = kMostEntriesPerPage,
                         LargeDatabaseKind kind = LargeDatabaseKind::sound);
