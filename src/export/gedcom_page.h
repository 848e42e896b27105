#pragma once

#include <cstdint>
#include <string>

#include "export/census_pages.h"
#include "export/gedcom_lines.h"

// The records of one census page in a GEDCOM file: a shared note with the
// page's transcription, and an individual for each person entry (1850 to
// 1920) or household head (1790 to 1840), each with a census event of its
// own citing the page's source. Pages are written independently of each
// other, so that threads may format them at once.

// The title of the source of the page's year, state and county, which
// pages share: "1880 U.S. census, population schedule, Sangamon County,
// Illinois".
std::string gedcom_source_title(const CensusPage& page);

// What a page's records point at or are numbered from, settled before any
// page is written.
struct GedcomPageIds {
  std::string source;              // its source's cross-reference
  std::uint32_t first_individual;  // the number of its first entry's individual
};

void append_gedcom_page(GedcomLines& lines, const CensusPage& page, const GedcomPageIds& ids);
