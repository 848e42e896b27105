#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "export/census_pages.h"
#include "export/export_persons.h"
#include "export/gedcom_lines.h"

// The records of one census page in a GEDCOM file: a shared note with the
// page's transcription, and an individual for each person entry (1850 to
// 1920) or household head (1790 to 1840), each with a census event of its
// own citing the page's source. An entry linked to an earlier one of its
// person has no individual of its own: its name and its census event go
// into the individual of the person's first entry, formatted beforehand.
// Pages are written independently of each other, so that threads may
// format them at once.

// The title of the source of the page's year, state and county, which
// pages share: "1880 U.S. census, population schedule, Sangamon County,
// Illinois".
std::string gedcom_source_title(const CensusPage& page);

// What a page's records point at, settled before any page is written.
struct GedcomPageIds {
  std::string source;  // its source's cross-reference
};

// What an entry joined to an earlier one of its person brings to the
// person's individual: its name, its sex (M, F or empty) and its census
// event's lines.
struct GedcomJoinedEntry {
  std::string name, sex, event;
};
// By the entry's number in the export.
using GedcomJoinedEntries = std::unordered_map<std::uint32_t, GedcomJoinedEntry>;

GedcomJoinedEntry gedcom_joined_entry(GedcomVersion version, const CensusPage& page,
                                      const CensusEntry& entry, const GedcomPageIds& ids);

// The individuals are numbered by person: "I" and the person's number.
void append_gedcom_page(GedcomLines& lines, const CensusPage& page, const GedcomPageIds& ids,
                        const ExportPersons& persons, const GedcomJoinedEntries& joined);
