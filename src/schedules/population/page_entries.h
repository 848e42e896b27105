#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "schedules/population/population_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"

// The persons of one page while the entry form runs: entry i is the page's
// row i + 1. The first `loaded` entries came from the person records the
// header's slots name; the others start as zeros.
struct PageEntries {
  std::array<PersonRecord, kPersonSlotCount> entries{};
  std::size_t loaded = 0;
  // The surname of the first entry as the page was opened: what a blank
  // surname of the first entry is given back.
  std::string remembered_surname;
};

PageEntries load_page_entries(const OpenDatabase& db, const HeaderRecord& header);

// Finishes the form: applies the columns' finishing rules to every entry,
// drops loaded entries whose names were both cleared (their slots close up;
// their records stay in the file, named by no slot), gives a blank surname
// the surname of the entry above it, codes every surname, rewrites the
// loaded entries in place and appends each new entry that has a name,
// giving it the next slot of `header`. Answers the number of new entries
// refused because the person file cannot number another record.
int store_page_entries(OpenDatabase& db, const PopulationSchedule& s, PageEntries& page,
                       HeaderRecord& header);
