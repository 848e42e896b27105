#include "export/export_persons.h"

#include <algorithm>

#include "export/joined_groups.h"
#include "store/header_layout.h"

ExportPersons::ExportPersons(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                             std::span<const PersonLink> links) {
  std::size_t slots = 0;
  for (std::size_t d = 0; d < dbs.size(); ++d) {
    first_slot_.push_back(slots);
    slots += (std::size_t{dbs[d].header_count} + 1) * kPersonSlotCount;
  }
  number_of_slot_.resize(slots);
  // Each entry's place, by entry number - 1.
  std::vector<EntryPlace> places;
  visit_census_slots(
      dbs, pages, [&](const CensusPageRef& page, std::span<const std::size_t> filled) {
        for (const std::size_t entry : filled) {
          places.push_back({page.header_no, entry, page.database});
          number_of_slot_[slot_index(places.back())] = static_cast<std::uint32_t>(places.size());
        }
      });
  std::vector<JoinedPair> joined;
  for (const PersonLink& link : links) {
    const std::uint32_t a = entry_number(link.a);
    const std::uint32_t b = entry_number(link.b);
    const auto [earlier, later] = std::minmax(a, b);
    if (earlier == 0 || earlier == later) continue;
    links_.push_back({earlier, later, link.proposed, link.score});
    if (!link.proposed) joined.emplace_back(earlier - 1, later - 1);
  }
  if (!joined.empty()) join(places, joined);
}

std::size_t ExportPersons::slot_index(const EntryPlace& place) const {
  const std::size_t d = place.database;
  if (d >= first_slot_.size() || place.slot < 1 || place.slot > kPersonSlotCount)
    return number_of_slot_.size();
  const std::size_t at =
      first_slot_[d] + std::size_t{place.header_no} * kPersonSlotCount + (place.slot - 1);
  // A page past its database's last names no slot of the next database.
  const std::size_t end = d + 1 < first_slot_.size() ? first_slot_[d + 1] : number_of_slot_.size();
  return at < end ? at : number_of_slot_.size();
}

void ExportPersons::join(std::span<const EntryPlace> places, std::span<const JoinedPair> joined) {
  const auto count = static_cast<std::uint32_t>(places.size());
  const std::vector<std::uint32_t> groups = joined_groups(count, joined);
  person_of_entry_.resize(count);
  joined_to_earlier_.resize(count);
  std::uint32_t persons = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (groups[i] == i) {
      person_of_entry_[i] = ++persons;
    } else {
      person_of_entry_[i] = person_of_entry_[groups[i]];
      joined_to_earlier_[i] = true;
      later_[groups[i] + 1].push_back(places[i]);
      joined_pages_.emplace_back(places[i].database, places[i].header_no);
    }
  }
  std::sort(joined_pages_.begin(), joined_pages_.end());
  joined_pages_.erase(std::unique(joined_pages_.begin(), joined_pages_.end()), joined_pages_.end());
}

std::uint32_t ExportPersons::entry_number(const EntryPlace& place) const {
  const std::size_t at = slot_index(place);
  return at < number_of_slot_.size() ? number_of_slot_[at] : 0;
}

std::span<const EntryPlace> ExportPersons::later_entries(const CensusPage& page,
                                                         const CensusEntry& entry) const {
  const auto found = later_.find(entry_number(page, entry));
  return found == later_.end() ? std::span<const EntryPlace>{} : found->second;
}

std::uint32_t ExportPersons::person(const CensusPage& page, const CensusEntry& entry) const {
  const std::uint32_t number = entry_number(page, entry);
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
  return given ? *given : own.emplace(dbs, pages, std::span<const PersonLink>{});
}
