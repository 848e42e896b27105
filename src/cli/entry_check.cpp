/*
 * Checks what the person entries of one population page say, and whether a record's stored soundex
 * code fits its surname. For a page, the year's schedule gives the columns to read; each entry is
 * then checked alone, and last the entries are compared with one another. The soundex check works
 * on a single record and needs no page. Both rely on surname verdicts worked out beforehand by the
 * caller, and report through the CheckFindings passed in.
 */
#include "cli/entry_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/repeated_entries.h"
#include "cli/stored_text.h"
#include "schedules/census_years.h"
#include "store/header_layout.h"
#include "store/person_layout.h"
#include "store/text_field.h"
#include "text/cp437_letters.h"

namespace {
// The columns the checks read, found by their finishing rule and by the
// caption that follows the column's letter on the census form.
struct EntryColumns {
  // A column stays null when the schedule has none of its kind; column_text then gives empty text,
  // which the checks take as nothing entered.
  const PopulationColumn* age = nullptr;
  const PopulationColumn* sex = nullptr;
  const PopulationColumn* relationship = nullptr;
};

// The caption is looked for after the first six characters of the description. The size test comes
// first because substr(6) throws on a shorter text.
bool captioned(const PopulationColumn& column, std::string_view caption) {
  return column.description.size() > 6 && column.description.substr(6).starts_with(caption);
}

EntryColumns entry_columns(const PopulationSchedule& s) {
  EntryColumns found;
  for (const PopulationColumn& column : s.columns) {
    if (column.finish == ColumnFinish::age) found.age = &column;
    if (captioned(column, "Sex")) found.sex = &column;
    if (captioned(column, "Relationship")) found.relationship = &column;
  }
  return found;
}

// Found once for every year: the check runs over every page.
const EntryColumns& entry_columns_of(const PopulationSchedule& s) {
  // A static local is built once, by the first thread to arrive, while others wait; after that it
  // is only read, so threads can share it.
  static const auto table = [] {
    std::vector<std::pair<const PopulationSchedule*, EntryColumns>> all;
    for (const CensusYear& year : census_years()) {
      visit_schedule(
          year, [](const HouseholdSchedule&) {},
          [&](const PopulationSchedule& p) { all.emplace_back(&p, entry_columns(p)); });
    }
    return all;
  }();
  // Schedules are matched by address, not by content: `s` must be the very object reached through
  // census_years(). A copy would match nothing, and the end iterator would be dereferenced.
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& entry) { return entry.first == &s; })
      ->second;
}

std::string_view column_text(const std::uint8_t* person, const PopulationColumn* column) {
  if (column == nullptr) return {};
  // The stored field is one byte longer than the column's width.
  return stored_text(person, static_cast<std::size_t>(column->offset),
                     static_cast<std::size_t>(column->width) + 1);
}

// Empty text is not a number, which makes is_age turn down `/12` and `3/`.
bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Ages under a year are written as months over twelve: 3/12.
bool is_age(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return all_digits(text);
  // Only the first slash divides the text, so `1/2/3` fails: its second part, `2/3`, is not all
  // digits.
  return all_digits(text.substr(0, slash)) && all_digits(text.substr(slash + 1));
}

// Whether `text` is `lower_case` in letters of either case.
bool is_word(std::string_view text, std::string_view lower_case) {
  // The sizes are compared first because std::equal takes its length from `text` alone and would
  // read past a shorter `lower_case`.
  return text.size() == lower_case.size() &&
         std::equal(text.begin(), text.end(), lower_case.begin(),
                    [](char c, char lower) { return cp437_lower(c) == lower; });
}

// The sex a relationship implies, if any: the column is five characters
// wide, so Husband is often cut short.
std::optional<char> implied_sex(std::string_view relationship) {
  if (is_word(relationship, "wife")) return 'F';
  constexpr std::string_view kHusband = "husband";
  // Any beginning of the word from three letters up will do: `Husba` is compared with `husba` and
  // gives M, while `Hu` is too short to tell. `Wife` fits the column and must be whole.
  if (relationship.size() >= 3 && relationship.size() <= kHusband.size() &&
      is_word(relationship, kHusband.substr(0, relationship.size()))) {
    return 'M';
  }
  return std::nullopt;
}

void check_one_entry(const std::uint8_t* person, std::size_t slot, std::uint64_t page,
                     const EntryColumns& columns, CheckFindings& found) {
  const std::string_view age = column_text(person, columns.age);
  if (!age.empty() && !is_age(age)) {
    found.header_warning(page, "slot ", slot + 1, ": age ", quoted(age),
                         " is neither a number nor a fraction like 3/12");
  }
  const std::string_view sex = column_text(person, columns.sex);
  // The comparison is exact, so a lower-case `m` is reported here and then skips the relationship
  // check below.
  if (!sex.empty() && sex != "M" && sex != "F") {
    found.header_warning(page, "slot ", slot + 1, ": sex ", quoted(sex), " is neither M nor F");
  }
  // Only a sex of M or F can be contradicted.
  if (sex != "M" && sex != "F") return;
  const std::string_view relationship = column_text(person, columns.relationship);
  const std::optional<char> implied = implied_sex(relationship);
  if (implied && sex[0] != *implied) {
    found.header_warning(page, "slot ", slot + 1, ": relationship ", quoted(relationship),
                         " contradicts sex ", sex);
  }
}

// Older versions stored a ditto mark as the surname itself: such an entry
// is filed under the mark instead of the name it repeats.
void check_ditto_surname(const std::uint8_t* person, SurnameVerdicts::Verdict verdict,
                         std::size_t slot, std::uint64_t page, CheckFindings& found) {
  if (!verdict.ditto_mark) return;
  found.header_warning(page, "slot ", slot + 1, ": surname ",
                       quoted(stored_text(person, kPersonSurname)),
                       " is a ditto mark: type the surname it repeats");
}

// The age field's place, if the year has one.
std::optional<FieldPlace> age_place(const PopulationColumn* age) {
  if (age == nullptr) return std::nullopt;
  return FieldPlace{static_cast<std::size_t>(age->offset),
                    static_cast<std::size_t>(age->width) + 1};
}

void check_twice_entered(std::span<const std::uint8_t* const> entries, std::uint64_t page,
                         const EntryColumns& columns, CheckFindings& found) {
  const std::optional<FieldPlace> age = age_place(columns.age);
  // There is room for kPersonSlotCount keys, so a page may not pass more entries than that. Only
  // the keys filled in below are compared.
  std::array<EntryKey, kPersonSlotCount> keys;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // In a year without an age column the key is made with a null place.
    keys[i] = entry_key(entries[i], age ? &*age : nullptr);
  }
  for (const auto& [first, second] : repeated_entries(std::span(keys).first(entries.size()))) {
    found.header_warning(page, "slots ", first + 1, " and ", second + 1,
                         " hold the same surname, given names and age");
  }
}
}  // namespace

// `verdicts` runs parallel to `entries`: the verdict at an index must belong to the entry at the
// same index, and there must be at least as many verdicts as entries.
void check_population_entries(std::span<const std::uint8_t* const> entries,
                              std::span<const SurnameVerdicts::Verdict> verdicts,
                              std::uint64_t page, const PopulationSchedule& s,
                              CheckFindings& found) {
  const EntryColumns& columns = entry_columns_of(s);
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    check_one_entry(entries[slot], slot, page, columns, found);
    check_ditto_surname(entries[slot], verdicts[slot], slot, page, found);
  }
  check_twice_entered(entries, page, columns, found);
}

// The verdict must come from this same record. The right code is worked out again only when the
// stored one does not stand, as it is needed just for the message.
void check_soundex_code(const std::uint8_t* person, std::uint64_t p,
                        SurnameVerdicts::Verdict verdict, CheckFindings& found) {
  if (verdict.code_stands) return;
  char code[kSoundexSize];
  // quoted reads `code` up to a zero byte, so surname_code has to leave one within the array.
  surname_code(person, code);
  const std::string_view stored = field_text(
      {reinterpret_cast<const char*>(person) + kPersonSoundex.offset, kPersonSoundex.size});
  found.person_warning(p, "soundex code ", quoted(stored), " is not ", quoted(code),
                       ", the code of the surname ", quoted(stored_text(person, kPersonSurname)));
}
