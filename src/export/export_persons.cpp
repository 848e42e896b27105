#include "export/export_persons.h"

#include <algorithm>

#include "export/joined_groups.h"
#include "store/header_layout.h"

namespace {
std::size_t slot_index(std::uint16_t header_no, std::size_t slot) {
  return std::size_t{header_no} * kPersonSlotCount + (slot - 1);
}

EntryPlace place_of(std::size_t slot_index) {
  return {static_cast<std::uint16_t>(slot_index / kPersonSlotCount),
          slot_index % kPersonSlotCount + 1};
}
}  // namespace

ExportPersons::ExportPersons(const ExportDatabase& db, std::span<const CensusPageRef> pages,
                             std::span<const PersonLink> links)
    : number_of_slot_((std::size_t{db.header_count} + 1) * kPersonSlotCount) {
  // Each entry's slot index, by entry number - 1.
  std::vector<std::uint32_t> slots;
  visit_census_slots(db, pages, [&](std::uint16_t header_no, std::span<const std::size_t> filled) {
    for (const std::size_t entry : filled) {
      const std::size_t slot = slot_index(header_no, entry);
      slots.push_back(static_cast<std::uint32_t>(slot));
      number_of_slot_[slot] = static_cast<std::uint32_t>(slots.size());
    }
  });
  std::vector<JoinedPair> joined;
  for (const PersonLink& link : links) {
    const std::uint32_t a = entry_number(link.a.header_no, link.a.slot);
    const std::uint32_t b = entry_number(link.b.header_no, link.b.slot);
    const auto [earlier, later] = std::minmax(a, b);
    if (earlier == 0 || earlier == later) continue;
    links_.push_back({earlier, later, link.proposed, link.score});
    if (!link.proposed) joined.emplace_back(earlier - 1, later - 1);
  }
  if (!joined.empty()) join(slots, joined);
}

void ExportPersons::join(std::span<const std::uint32_t> slots, std::span<const JoinedPair> joined) {
  const auto count = static_cast<std::uint32_t>(slots.size());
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
      later_[groups[i] + 1].push_back(place_of(slots[i]));
    }
  }
}

std::uint32_t ExportPersons::entry_number(std::uint16_t header_no, std::size_t slot) const {
  const std::size_t at = slot_index(header_no, slot);
  return slot >= 1 && slot <= kPersonSlotCount && at < number_of_slot_.size() ? number_of_slot_[at]
                                                                              : 0;
}

std::span<const EntryPlace> ExportPersons::later_entries(const CensusPage& page,
                                                         const CensusEntry& entry) const {
  if (later_.empty()) return {};
  const auto found = later_.find(entry_number(page.header_no, entry.slot));
  return found == later_.end() ? std::span<const EntryPlace>{} : found->second;
}

std::uint32_t ExportPersons::person(const CensusPage& page, const CensusEntry& entry) const {
  const std::uint32_t number = entry_number(page.header_no, entry.slot);
  return person_of_entry_.empty() ? number : person_of_entry_[number - 1];
}

bool ExportPersons::joined_to_earlier(const CensusPage& page, const CensusEntry& entry) const {
  return !joined_to_earlier_.empty() &&
         joined_to_earlier_[entry_number(page.header_no, entry.slot) - 1];
}

std::vector<std::uint16_t> ExportPersons::pages_joined_to_earlier() const {
  std::vector<std::uint16_t> pages;
  for (const auto& [first, later] : later_) {
    for (const EntryPlace& place : later) pages.push_back(place.header_no);
  }
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

const ExportPersons& persons_or_alone(const ExportPersons* given, const ExportDatabase& db,
                                      std::span<const CensusPageRef> pages,
                                      std::optional<ExportPersons>& own) {
  return given ? *given : own.emplace(db, pages, std::span<const PersonLink>{});
}
