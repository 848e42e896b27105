#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/census_pages.h"
#include "export/year_columns.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

// A field of an entry as the compare reads it, named as the CSV export
// names it.
struct EntryField {
  std::string_view name;
  FieldPlace place;
  ExportColumn::Kind kind;
  bool case_free;  // the form sets its case, so case says nothing
  bool surname;    // a ditto mark reads as the surname above
  // The surname or the given names: what tells one person from another.
  bool is_name() const { return place.offset < kPersonDetails.offset; }
};

// The surname and the given names, then the year's own columns.
const std::vector<EntryField>& entry_fields(const CensusYear& year);

// The field's value, padding trimmed; a count is written into `digits`.
std::string_view entry_value(const PersonBytes& person, const EntryField& field,
                             NumberDigits& digits);

// The surnames of a page's entries in slot order as compared (padding
// dropped, one case), a ditto mark read as the surname above it (the first
// entry's as it stands). Held in place, without a text of its own for each:
// a page's surnames are read for every page of both databases.
class ResolvedSurnames {
 public:
  explicit ResolvedSurnames(std::span<const CensusEntry> entries);

  std::string_view operator[](std::size_t i) const {
    return {folded_[from_[i]].data(), length_[from_[i]]};
  }

 private:
  std::array<std::array<char, kPersonSurname.size>, kPersonSlotCount> folded_;
  std::array<std::uint8_t, kPersonSlotCount> length_{};
  std::array<std::uint8_t, kPersonSlotCount> from_{};  // the entry whose surname it reads
};

// A key of the entry's names, the same for the same names in any case;
// the surname as ResolvedSurnames reads it.
std::uint64_t name_key(std::string_view resolved_surname, const PersonBytes& person);
