#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "export/census_pages.h"
#include "export/joined_groups.h"

// An entry of an export by where it stands: its page and its slot
// (1-based), in the database at that place among the export's.
struct EntryPlace {
  std::uint16_t header_no = 0;
  std::size_t slot = 0;
  std::uint16_t database = 0;

  bool operator==(const EntryPlace&) const = default;
};

// Two entries that may be one person: accepted by the user, or only
// proposed by the linker (with its score).
struct PersonLink {
  EntryPlace a, b;
  bool proposed = false;
  double score = 0;
};

// A link between two entries of an export, each by its number in the
// export (1-based, in census order: the SQLite export's entry_id).
struct ExportLink {
  std::uint32_t earlier, later;
  bool proposed;
  double score;
};

// Who each entry of an export is. Entries joined by accepted links, one
// to the next, are one person; every other entry is a person of its own.
// Persons are numbered from 1 in the census order of their first entries,
// so the numbers are the same for the same pages and links, and without
// links a person's number is its entry's. Proposed links join no one.
class ExportPersons {
 public:
  // The persons of `pages` (in census order). Links with an entry outside
  // the pages are left out.
  ExportPersons(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                std::span<const PersonLink> links);

  // The person of an entry of the pages.
  std::uint32_t person(const CensusPage& page, const CensusEntry& entry) const;
  // The entry's number in the export; 0 for an entry not in it.
  std::uint32_t entry_number(const EntryPlace& place) const;
  std::uint32_t entry_number(const CensusPage& page, const CensusEntry& entry) const {
    return entry_number({page.header_no, entry.slot, page.database});
  }

  // The other entries of the person whose first entry this is, in census
  // order; empty for an entry that is not first of several.
  std::span<const EntryPlace> later_entries(const CensusPage& page, const CensusEntry& entry) const;
  // Whether the entry belongs to a person whose first entry comes before it.
  bool joined_to_earlier(const CensusPage& page, const CensusEntry& entry) const;
  // Whether the page holds such entries.
  bool holds_joined_to_earlier(const CensusPageRef& page) const;

  // The links between entries of the export, in the order given.
  const std::vector<ExportLink>& links() const { return links_; }

 private:
  // Numbers the persons where links join entries, `slots` each entry's
  // slot index by entry number - 1.
  void join(std::span<const std::size_t> slots, std::span<const JoinedPair> joined);
  // The slot's index in number_of_slot_, past its end for none.
  std::size_t slot_index(const EntryPlace& place) const;
  EntryPlace place_of(std::size_t slot_index) const;

  // Where each database's slots begin in number_of_slot_.
  std::vector<std::size_t> first_slot_;
  std::vector<std::uint32_t> number_of_slot_;  // by database, header_no and slot
  // By entry number - 1; both empty while no link joins entries, when each
  // entry's person is its number.
  std::vector<std::uint32_t> person_of_entry_;
  std::vector<bool> joined_to_earlier_;
  std::unordered_map<std::uint32_t, std::vector<EntryPlace>> later_;  // by first entry number
  // The pages holding entries joined to earlier ones: database and
  // header_no, ascending.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> joined_pages_;
  std::vector<ExportLink> links_;
};

// The persons given, or else every entry of `pages` a person of its own,
// made in `own`.
const ExportPersons& persons_or_alone(const ExportPersons* given, const ExportDatabases& dbs,
                                      std::span<const CensusPageRef> pages,
                                      std::optional<ExportPersons>& own);
