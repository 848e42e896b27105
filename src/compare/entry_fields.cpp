/*
 * Settles which fields an entry of each census year is compared by, reads their values from the
 * person's bytes, and reduces an entry's two names to one hash. The field lists are built once
 * from the export columns and handed out by reference. For the hash, a page's entries first go
 * through ResolvedSurnames, because a ditto mark needs the entries above it; name_key then takes
 * the resolved surname.
 */
#include "compare/entry_fields.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "compare/compared_text.h"
#include "export/export_text.h"
#include "store/ditto_mark.h"
#include "store/person_layout.h"

namespace {
// Places are matched by their first byte alone; the sizes are not looked at.
bool holds(const ExportColumn& c, FieldPlace place) {
  return c.place.offset == place.offset;
}

// A population year's columns A and B are its names; a household year's
// names come before its columns, named as every export names them.
std::vector<EntryField> fields_of(const YearColumns& columns) {
  std::vector<EntryField> fields;
  const auto named = [&](FieldPlace place) {
    return std::any_of(columns.columns.begin(), columns.columns.end(),
                       [&](const ExportColumn& c) { return holds(c, place); });
  };
  if (!named(kPersonSurname)) {
    fields.push_back({"surname", kPersonSurname, ExportColumn::Kind::text, true, true});
  }
  if (!named(kPersonOtherNames)) {
    fields.push_back({"given_names", kPersonOtherNames, ExportColumn::Kind::text, true, false});
  }
  // This order is also the order of FieldTally's entry places, which the page compare looks up by
  // position.
  for (const ExportColumn& c : columns.columns) {
    fields.push_back({c.name, c.place, c.kind, c.case_free, holds(c, kPersonSurname)});
  }
  return fields;
}

std::vector<std::vector<EntryField>> all_entry_fields() {
  std::vector<std::vector<EntryField>> all;
  for (const CensusYear& year : census_years()) all.push_back(fields_of(year_columns(year)));
  return all;
}
}  // namespace

const std::vector<EntryField>& entry_fields(const CensusYear& year) {
  static const std::vector<std::vector<EntryField>> all = all_entry_fields();
  // The index is the distance from the table's start, so `year` must be an element of
  // census_years() itself, not a copy.
  return all.at(static_cast<std::size_t>(&year - census_years().data()));
}

std::string_view entry_value(const PersonBytes& person, const EntryField& field,
                             NumberDigits& digits) {
  // The answer for a count points into `digits`, which must outlive it; two counts held at once
  // need a buffer each.
  if (field.kind == ExportColumn::Kind::count)
    return count_value(person[field.place.offset], digits);
  return record_field(person, field.place);
}

ResolvedSurnames::ResolvedSurnames(std::span<const CensusEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view stored = record_field(*entries[i].bytes, kPersonSurname);
    // The entry above is already resolved, so a run of marks leads straight to the written name:
    // SMITH, ditto, ditto, JONES give from_ 0, 0, 0, 3. The marks' own folded_ rows stay unfilled
    // and are never read.
    if (i > 0 && is_ditto_mark(stored)) {
      from_[i] = from_[i - 1];
      continue;
    }
    from_[i] = static_cast<std::uint8_t>(i);
    length_[i] = static_cast<std::uint8_t>(stored.size());
    fold_case(stored, folded_[i].data());
  }
}

std::uint64_t name_key(std::string_view resolved_surname, const PersonBytes& person) {
  // One hash of both names, the given names folded beside the surname,
  // which comes folded, without making a text of them.
  std::array<char, kPersonSurname.size + 1 + kPersonOtherNames.size> names;
  // The cap keeps the surname within its part of the array. The separator after it keeps "AB" with
  // "C" apart from "A" with "BC".
  char* end = std::copy_n(resolved_surname.begin(),
                          std::min(resolved_surname.size(), kPersonSurname.size), names.data());
  *end++ = '\x1f';
  end = fold_case(record_field(person, kPersonOtherNames), end);
  // Different names may share a hash, and std::hash promises equal results only within one run of
  // the program, so the key is not one to store.
  return std::hash<std::string_view>{}(
      std::string_view(names.data(), static_cast<std::size_t>(end - names.data())));
}
