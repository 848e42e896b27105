#include "cli/entry_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/person_layout.h"
#include "store/header_layout.h"

namespace {
constexpr std::string_view kSpaces = " ";

// The columns the checks read, found by their finishing rule and by the
// caption that follows the column's letter on the census form.
struct EntryColumns {
  const ColumnSpec* age = nullptr;
  const ColumnSpec* sex = nullptr;
  const ColumnSpec* relationship = nullptr;
};

bool captioned(const ColumnSpec& column, std::string_view caption) {
  return column.description.size() > 6 && column.description.substr(6).starts_with(caption);
}

EntryColumns entry_columns(const PopulationSchedule& s) {
  EntryColumns found;
  for (const ColumnSpec& column : s.columns) {
    if (column.finish == ColumnFinish::age) found.age = &column;
    if (captioned(column, "Sex")) found.sex = &column;
    if (captioned(column, "Relationship")) found.relationship = &column;
  }
  return found;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string_view field_text(const std::uint8_t* person, std::size_t offset, std::size_t size) {
  const char* start = reinterpret_cast<const char*>(person) + offset;
  const void* nul = std::memchr(start, 0, size);
  return trimmed({start, nul ? static_cast<const char*>(nul) - start : size});
}

std::string_view column_text(const std::uint8_t* person, const ColumnSpec* column) {
  if (column == nullptr) return {};
  return field_text(person, static_cast<std::size_t>(column->offset),
                    static_cast<std::size_t>(column->width) + 1);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

// Ages under a year are written as months over twelve: 3/12.
bool is_age(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return all_digits(text);
  return all_digits(text.substr(0, slash)) && all_digits(text.substr(slash + 1));
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// The sex a relationship implies, if any: the column is five characters
// wide, so Husband is often cut short.
std::optional<char> implied_sex(std::string_view relationship) {
  const std::string word = lower(relationship);
  if (word == "wife") return 'F';
  if (word.size() >= 3 && std::string_view("husband").starts_with(word)) return 'M';
  return std::nullopt;
}

std::string slot_name(std::size_t slot) { return "slot " + std::to_string(slot + 1); }

void check_one_entry(const std::uint8_t* person, std::size_t slot, std::uint64_t page,
                     const EntryColumns& columns, CheckFindings& found) {
  const std::string_view age = column_text(person, columns.age);
  if (!age.empty() && !is_age(age)) {
    found.header_warning(page, slot_name(slot) + ": age " + quoted(age) +
                                   " is neither a number nor a fraction like 3/12");
  }
  const std::string_view sex = column_text(person, columns.sex);
  if (!sex.empty() && sex != "M" && sex != "F") {
    found.header_warning(page, slot_name(slot) + ": sex " + quoted(sex) + " is neither M nor F");
  }
  const std::string_view relationship = column_text(person, columns.relationship);
  const std::optional<char> implied = implied_sex(relationship);
  if (implied && sex.size() == 1 && (sex[0] == 'M' || sex[0] == 'F') && sex[0] != *implied) {
    found.header_warning(page, slot_name(slot) + ": relationship " + quoted(relationship) +
                                   " contradicts sex " + std::string(sex));
  }
}

struct EntryKey {
  std::string_view surname;
  std::string_view given;
  std::string_view age;
  std::size_t hash = 0;

  bool operator==(const EntryKey& other) const {
    return surname == other.surname && given == other.given && age == other.age;
  }
};

EntryKey entry_key(const std::uint8_t* person, const EntryColumns& columns) {
  EntryKey key{field_text(person, kPersonSurname.offset, kPersonSurname.size),
               field_text(person, kPersonOtherNames.offset, kPersonOtherNames.size),
               column_text(person, columns.age)};
  const std::hash<std::string_view> hash;
  key.hash = hash(key.surname) ^ (hash(key.given) * 31) ^ (hash(key.age) * 961);
  return key;
}

// Compared by hash first: the check runs over every page of a database.
void check_twice_entered(std::span<const std::uint8_t* const> entries, std::uint64_t page,
                         const EntryColumns& columns, CheckFindings& found) {
  std::array<EntryKey, kPersonSlotCount> keys;
  for (std::size_t i = 0; i < entries.size(); ++i) keys[i] = entry_key(entries[i], columns);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (keys[i].surname.empty() && keys[i].given.empty()) continue;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (keys[i].hash != keys[j].hash || !(keys[i] == keys[j])) continue;
      found.header_warning(page, "slots " + std::to_string(i + 1) + " and " +
                                     std::to_string(j + 1) +
                                     " hold the same surname, given names and age");
      break;
    }
  }
}
}  // namespace

void check_population_entries(std::span<const std::uint8_t* const> entries, std::uint64_t page,
                              const PopulationSchedule& s, CheckFindings& found) {
  const EntryColumns columns = entry_columns(s);
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    check_one_entry(entries[slot], slot, page, columns, found);
  }
  check_twice_entered(entries, page, columns, found);
}
