#pragma once

#include <string>

// Writes a database of `pages` census pages with `entries_per_page` entries
// each into `directory` (which must exist): rol$head.dta with the scratch
// header and the pages, rol$pers.dta with every entry. The data is varied
// the way a transcribed database is (all thirteen census years, several
// states and counties, surnames that share Soundex codes, page and family
// numbers) and the same for the same arguments. At most 65534 pages of 24
// entries (std::invalid_argument beyond); std::runtime_error when a file
// cannot be written.
void make_large_database(const std::string& directory, int pages = 65534,
                         int entries_per_page = 24);
