#include "cli/entry_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/stored_text.h"
#include "schedules/census_years.h"
#include "store/ditto_mark.h"
#include "store/header_layout.h"
#include "store/person_layout.h"
#include "store/soundex.h"
#include "store/text_field.h"
#include "text/cp437_letters.h"

namespace {
// The age column is five characters wide in every year.
constexpr std::size_t kAgeBytes = 6;

// The columns the checks read, found by their finishing rule and by the
// caption that follows the column's letter on the census form.
struct EntryColumns {
  const PopulationColumn* age = nullptr;
  const PopulationColumn* sex = nullptr;
  const PopulationColumn* relationship = nullptr;
};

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
  static const auto table = [] {
    std::vector<std::pair<const PopulationSchedule*, EntryColumns>> all;
    for (const CensusYear& year : census_years()) {
      visit_schedule(
          year, [](const HouseholdSchedule&) {},
          [&](const PopulationSchedule& p) { all.emplace_back(&p, entry_columns(p)); });
    }
    return all;
  }();
  return std::find_if(table.begin(), table.end(),
                      [&](const auto& entry) { return entry.first == &s; })
      ->second;
}

std::string_view column_text(const std::uint8_t* person, const PopulationColumn* column) {
  if (column == nullptr) return {};
  return stored_text(person, static_cast<std::size_t>(column->offset),
                     static_cast<std::size_t>(column->width) + 1);
}

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Ages under a year are written as months over twelve: 3/12.
bool is_age(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return all_digits(text);
  return all_digits(text.substr(0, slash)) && all_digits(text.substr(slash + 1));
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = cp437_lower(c);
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

std::string slot_name(std::size_t slot) {
  return "slot " + std::to_string(slot + 1);
}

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

// Older versions stored a ditto mark as the surname itself: such an entry
// is filed under the mark instead of the name it repeats.
void check_ditto_surname(const std::uint8_t* person, std::size_t slot, std::uint64_t page,
                         CheckFindings& found) {
  const std::string_view surname = stored_text(person, kPersonSurname);
  if (!is_ditto_mark(surname)) return;
  found.header_warning(page, slot_name(slot) + ": surname " + quoted(surname) +
                                 " is a ditto mark: type the surname it repeats");
}

bool blank(const std::uint8_t* person, FieldPlace place) {
  for (std::size_t at = place.offset; at < place.end() && person[at] != 0; ++at) {
    if (person[at] != ' ') return false;
  }
  return true;
}

// An entry as stored: its surname, given names and age fields byte for
// byte, since the forms store each padded to its width.
struct EntryKey {
  std::array<std::uint8_t, kPersonSurname.size + kPersonOtherNames.size + kAgeBytes> bytes{};
  std::uint64_t hash = 0;
  bool named = false;
};

EntryKey entry_key(const std::uint8_t* person, const PopulationColumn* age) {
  EntryKey key;
  std::memcpy(key.bytes.data(), person + kPersonSurname.offset,
              kPersonSurname.size + kPersonOtherNames.size);
  if (age != nullptr) {
    const std::size_t size =
        std::min<std::size_t>(static_cast<std::size_t>(age->width) + 1, kAgeBytes);
    std::memcpy(key.bytes.data() + kPersonSurname.size + kPersonOtherNames.size,
                person + age->offset, size);
  }
  for (std::size_t at = 0; at + 8 <= key.bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, key.bytes.data() + at, sizeof word);
    key.hash = (key.hash ^ word) * 0x100000001B3u;
  }
  key.named = !blank(person, kPersonSurname) || !blank(person, kPersonOtherNames);
  return key;
}

// Each entry is compared only with those of the same hash: the check runs
// over every page of a database.
void check_twice_entered(std::span<const std::uint8_t* const> entries, std::uint64_t page,
                         const EntryColumns& columns, CheckFindings& found) {
  std::array<EntryKey, kPersonSlotCount> keys;
  std::array<std::size_t, kPersonSlotCount> order;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    keys[i] = entry_key(entries[i], columns.age);
    order[i] = i;
  }
  const auto by_hash = std::span(order).first(entries.size());
  std::sort(by_hash.begin(), by_hash.end(), [&](std::size_t a, std::size_t b) {
    return keys[a].hash != keys[b].hash ? keys[a].hash < keys[b].hash : a < b;
  });
  std::vector<std::pair<std::size_t, std::size_t>> twice;
  for (std::size_t k = 0; k < by_hash.size(); ++k) {
    const EntryKey& key = keys[by_hash[k]];
    if (!key.named) continue;
    for (std::size_t m = k + 1; m < by_hash.size() && keys[by_hash[m]].hash == key.hash; ++m) {
      if (keys[by_hash[m]].bytes != key.bytes) continue;
      twice.emplace_back(by_hash[k], by_hash[m]);
      break;
    }
  }
  std::sort(twice.begin(), twice.end());
  for (const auto& [first, second] : twice) {
    found.header_warning(page, "slots " + std::to_string(first + 1) + " and " +
                                   std::to_string(second + 1) +
                                   " hold the same surname, given names and age");
  }
}
}  // namespace

void check_population_entries(std::span<const std::uint8_t* const> entries, std::uint64_t page,
                              const PopulationSchedule& s, CheckFindings& found) {
  const EntryColumns& columns = entry_columns_of(s);
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    check_one_entry(entries[slot], slot, page, columns, found);
    check_ditto_surname(entries[slot], slot, page, found);
  }
  check_twice_entered(entries, page, columns, found);
}

void check_soundex_code(const std::uint8_t* person, std::uint64_t p, CheckFindings& found) {
  const auto field = [&](FieldPlace place) {
    return field_text({reinterpret_cast<const char*>(person) + place.offset, place.size});
  };
  const std::string surname(field(kPersonSurname));
  // A ditto mark is found as one: its code is no second finding.
  if (is_ditto_mark(surname)) return;
  char code[kSoundexSize];
  soundex_code(surname.c_str(), code);
  const std::string_view stored = field(kPersonSoundex);
  if (stored == code) return;
  found.person_warning(p, "soundex code " + quoted(stored) + " is not " + quoted(code) +
                              ", the code of the surname " +
                              quoted(stored_text(person, kPersonSurname)));
}
