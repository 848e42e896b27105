/*
 * Numbers an export's entries in census order and works out which of them are one person. The
 * constructor lays the slots of all databases end to end in one table, writes each filled slot's
 * entry number there, and turns links into pairs of those numbers; join then groups the accepted
 * ones. Lookups go from page and slot through slot_index to the entry number, and from that to the
 * person. Number 0 marks a slot without an entry.
 */
#include "export/export_persons.h"

#include <algorithm>

#include "export/joined_groups.h"
#include "store/header_layout.h"

ExportPersons::ExportPersons(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                             std::span<const PersonLink> links) {
  std::size_t all_slots = 0;
  for (std::size_t d = 0; d < dbs.size(); ++d) {
    first_slot_.push_back(all_slots);
    // The page number is used as an index from 0, so one page more than header_count is needed for
    // header_count itself to fit.
    all_slots += (std::size_t{dbs[d].header_count} + 1) * kPersonSlotCount;
  }
  number_of_slot_.resize(all_slots);
  // Each entry's slot index, by entry number - 1.
  std::vector<std::size_t> slots;
  visit_census_slots(dbs, pages,
                     [&](const CensusPageRef& page, std::span<const std::size_t> filled) {
                       for (const std::size_t entry : filled) {
                         slots.push_back(slot_index({page.header_no, entry, page.database}));
                         // Taken after the push, the size is the entry's 1-based number: the first
                         // entry gets 1.
                         number_of_slot_[slots.back()] = static_cast<std::uint32_t>(slots.size());
                       }
                     });
  std::vector<JoinedPair> joined;
  for (const PersonLink& link : links) {
    const std::uint32_t a = entry_number(link.a);
    const std::uint32_t b = entry_number(link.b);
    const auto [earlier, later] = std::minmax(a, b);
    // minmax puts a 0 first, so one test catches a missing entry on either side: 7 and 0 give
    // earlier 0. Equal numbers would link an entry to itself.
    if (earlier == 0 || earlier == later) continue;
    links_.push_back({earlier, later, link.proposed, link.score});
    if (!link.proposed) joined.emplace_back(earlier - 1, later - 1);
  }
  if (!joined.empty()) join(slots, joined);
}

std::size_t ExportPersons::slot_index(const EntryPlace& place) const {
  const std::size_t d = place.database;
  // The table's size stands for no slot, which callers test with a single comparison.
  if (d >= first_slot_.size() || place.slot < 1 || place.slot > kPersonSlotCount)
    return number_of_slot_.size();
  const std::size_t at =
      first_slot_[d] + std::size_t{place.header_no} * kPersonSlotCount + (place.slot - 1);
  // A page past its database's last names no slot of the next database.
  const std::size_t end = d + 1 < first_slot_.size() ? first_slot_[d + 1] : number_of_slot_.size();
  return at < end ? at : number_of_slot_.size();
}

EntryPlace ExportPersons::place_of(std::size_t slot_index) const {
  // The last start not beyond the index marks its database: with starts 0, 500 and 900, index 500
  // gives upper_bound position 2, less 1 is database 1.
  const auto d = static_cast<std::size_t>(
      std::upper_bound(first_slot_.begin(), first_slot_.end(), slot_index) - first_slot_.begin() -
      1);
  const std::size_t in_database = slot_index - first_slot_[d];
  return {static_cast<std::uint16_t>(in_database / kPersonSlotCount),
          in_database % kPersonSlotCount + 1, static_cast<std::uint16_t>(d)};
}

void ExportPersons::join(std::span<const std::size_t> slots, std::span<const JoinedPair> joined) {
  const auto count = static_cast<std::uint32_t>(slots.size());
  const std::vector<std::uint32_t> groups = joined_groups(count, joined);
  person_of_entry_.resize(count);
  joined_to_earlier_.resize(count);
  std::uint32_t persons = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Relies on a group being named by its lowest index, so that its person is numbered before
    // later members copy it. Of five entries with the second and fourth joined, groups are 0 1 2 1
    // 4 and persons 1 2 3 2 4.
    if (groups[i] == i) {
      person_of_entry_[i] = ++persons;
    } else {
      person_of_entry_[i] = person_of_entry_[groups[i]];
      joined_to_earlier_[i] = true;
      const EntryPlace place = place_of(slots[i]);
      // The key is an entry number, hence the + 1; appending in entry order keeps each list in
      // census order.
      later_[groups[i] + 1].push_back(place);
      joined_pages_.emplace_back(place.database, place.header_no);
    }
  }
  // A page is added once for each joined entry on it; holds_joined_to_earlier needs the pairs
  // sorted for its binary search.
  std::sort(joined_pages_.begin(), joined_pages_.end());
  joined_pages_.erase(std::unique(joined_pages_.begin(), joined_pages_.end()), joined_pages_.end());
}

std::uint32_t ExportPersons::entry_number(const EntryPlace& place) const {
  const std::size_t at = slot_index(place);
  return at < number_of_slot_.size() ? number_of_slot_[at] : 0;
}

std::span<const EntryPlace> ExportPersons::later_entries(const CensusPage& page,
                                                         const CensusEntry& entry) const {
  if (later_.empty()) return {};
  const auto found = later_.find(entry_number(page, entry));
  return found == later_.end() ? std::span<const EntryPlace>{} : found->second;
}

std::uint32_t ExportPersons::person(const CensusPage& page, const CensusEntry& entry) const {
  const std::uint32_t number = entry_number(page, entry);
  // Once entries are joined, the entry must be one of the export's, as number 0 has no place in
  // the vector.
  return person_of_entry_.empty() ? number : person_of_entry_[number - 1];
}

bool ExportPersons::joined_to_earlier(const CensusPage& page, const CensusEntry& entry) const {
  return !joined_to_earlier_.empty() && joined_to_earlier_[entry_number(page, entry) - 1];
}

bool ExportPersons::holds_joined_to_earlier(const CensusPageRef& page) const {
  return std::binary_search(joined_pages_.begin(), joined_pages_.end(),
                            std::pair{page.database, page.header_no});
}

const ExportPersons& persons_or_alone(const ExportPersons* given, const ExportDatabases& dbs,
                                      std::span<const CensusPageRef> pages,
                                      std::optional<ExportPersons>& own) {
  // The reference may point into `own`, which then has to outlive its use.
  return given ? *given : own.emplace(dbs, pages, std::span<const PersonLink>{});
}
