#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <system_error>

#include "schedules/population/population_schedule.h"
#include "store/header_record.h"
#include "store/open_database.h"
#include "store/person_record.h"

// How a loaded entry stands to the page. Only the page's own entries are
// written back; the others are shown and their slots kept as they are,
// since what was not read, or is not this page's, is not the user's to
// change here.
enum class EntryStanding {
  own,
  unreadable,  // the slot names a record the person file does not give
  foreign,     // the record's header_no names another page
  repeated,    // an earlier slot names the same record
};

// The persons of one page while the entry form runs: entry i is the page's
// row i + 1. The first `loaded` entries came from the person records the
// header's slots name; the others start as zeros.
struct PageEntries {
  std::array<PersonRecord, kPersonSlotCount> entries{};
  std::array<EntryStanding, kPersonSlotCount> standing{};
  std::size_t loaded = 0;
  // The header record the entries belong to: their header_no.
  std::uint16_t header_no = 0;
  // The surname of the first entry as the page was opened: what a blank
  // surname of the first entry is given back.
  std::string remembered_surname;
};

// The entries of header record `header_no`, whose copy `header` is.
PageEntries load_page_entries(const OpenDatabase& db, std::uint16_t header_no,
                              const HeaderRecord& header);

struct StoreResult {
  // New entries refused because the person file cannot number another.
  int refused = 0;
  // Why the first write that failed failed. When an append failed, no new
  // entry of the page was saved.
  std::error_code error;
};

// Finishes the form: applies the columns' finishing rules to every entry,
// drops the page's own loaded entries whose names were both cleared (their
// slots close up; their records stay in the file, named by no slot), gives
// a blank surname the surname of the entry above it, codes every surname,
// rewrites the own entries in place and appends each new entry that has a
// name, giving it the next slot of `header` once it is written. Every slot
// after the entries is cleared.
StoreResult store_page_entries(OpenDatabase& db, const PopulationSchedule& s, PageEntries& page,
                               HeaderRecord& header);
