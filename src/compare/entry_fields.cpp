#include "compare/entry_fields.h"

#include <algorithm>
#include <array>

#include "compare/compared_text.h"
#include "export/export_text.h"
#include "store/ditto_mark.h"
#include "store/person_layout.h"

namespace {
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
  return all.at(static_cast<std::size_t>(&year - census_years().data()));
}

std::string_view entry_value(const PersonBytes& person, const EntryField& field,
                             NumberDigits& digits) {
  if (field.kind == ExportColumn::Kind::count)
    return count_value(person[field.place.offset], digits);
  return record_field(person, field.place);
}

ResolvedSurnames::ResolvedSurnames(std::span<const CensusEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view stored = record_field(*entries[i].bytes, kPersonSurname);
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
  // FNV-1a over both names in one case, without making a text of them.
  std::uint64_t key = 0xcbf29ce484222325ull;
  const auto add = [&](std::string_view text) {
    text = trimmed(text);
    std::array<char, kPersonSurname.size> folded;
    const char* end = fold_case(text.substr(0, folded.size()), folded.data());
    for (const char* c = folded.data(); c != end; ++c) {
      key = (key ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;
    }
    key = (key ^ 0x1f) * 0x100000001b3ull;
  };
  add(resolved_surname);
  add(record_field(person, kPersonOtherNames));
  return key;
}
