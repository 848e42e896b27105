/*
 * Gives every field name one fixed place in the summary's list and adds summaries together by
 * those places. The constructor notes, year by year, the places of the header fields and then of
 * the entry fields; the page compare counts into them by position. Since empty_summary lays out
 * its fields in the same order, separately counted summaries can be added index by index.
 */
#include "compare/field_tally.h"

#include <algorithm>

#include "compare/entry_fields.h"
#include "export/common_columns.h"
#include "export/year_columns.h"

namespace {
std::size_t year_index(const CensusYear& year) {
  return static_cast<std::size_t>(&year - census_years().data());
}
}  // namespace

FieldTally::FieldTally() {
  for (const CensusYear& year : census_years()) {
    std::vector<std::size_t>& header = header_places_.emplace_back();
    for (const NamedHeaderField& named : kNamedHeaderFields) {
      // The header compare skips fields by the same test and steps through this list with its own
      // counter, so both must skip alike, or counts land on the wrong field.
      if (has_header_field(year_columns(year), named.field)) {
        header.push_back(place_of(std::string(named.name)));
      }
    }
    std::vector<std::size_t>& entry = entry_places_.emplace_back();
    for (const EntryField& field : entry_fields(year)) {
      entry.push_back(place_of(std::string(field.name)));
    }
  }
}

std::size_t FieldTally::place_of(const std::string& name) {
  const auto known = std::find(names_.begin(), names_.end(), name);
  // A known name keeps its first place, so a later year's "county" counts with the earlier ones.
  // Names are only appended, so places already handed out stay valid.
  if (known != names_.end()) return static_cast<std::size_t>(known - names_.begin());
  names_.push_back(name);
  return names_.size() - 1;
}

const std::vector<std::size_t>& FieldTally::header_places(const CensusYear& year) const {
  return header_places_.at(year_index(year));
}

const std::vector<std::size_t>& FieldTally::entry_places(const CensusYear& year) const {
  return entry_places_.at(year_index(year));
}

CompareSummary FieldTally::empty_summary() const {
  CompareSummary summary;
  for (const std::string& name : names_) summary.fields.push_back({name});
  return summary;
}

const FieldTally& field_tally() {
  // The language makes a local static once even if several threads arrive together; being const,
  // it can then be read without a lock.
  static const FieldTally tally;
  return tally;
}

// The counts of pages without a census year are not added; `total` keeps its own.
void add_counts(CompareSummary& total, const CompareSummary& part) {
  total.pages_paired += part.pages_paired;
  total.pages_only_in_a += part.pages_only_in_a;
  total.pages_only_in_b += part.pages_only_in_b;
  total.entries_paired += part.entries_paired;
  total.entries_only_in_a += part.entries_only_in_a;
  total.entries_only_in_b += part.entries_only_in_b;
  total.entries_moved += part.entries_moved;
  total.fields_compared += part.fields_compared;
  total.fields_agreed += part.fields_agreed;
  total.differences += part.differences;
  for (std::size_t i = 0; i < part.fields.size(); ++i) {
    // The index is unchecked, so `total` needs its fields beforehand, as empty_summary gives them;
    // a default CompareSummary has none.
    total.fields[i].compared += part.fields[i].compared;
    total.fields[i].agreed += part.fields[i].agreed;
  }
}
