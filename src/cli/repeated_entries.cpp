#include "cli/repeated_entries.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "store/person_layout.h"

namespace {
// The age column is five characters wide in every year, its NUL the sixth.
constexpr std::size_t kAgeBytes = 6;

bool blank(const std::uint8_t* person, FieldPlace place) {
  for (std::size_t at = place.offset; at < place.end() && person[at] != 0; ++at) {
    if (person[at] != ' ') return false;
  }
  return true;
}

std::uint64_t word_at(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The words of a field, the last overlapping the one before it where the
// size is no multiple of eight.
std::uint64_t hash_field(std::uint64_t hash, const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t at = 0; at + 8 <= size; at += 8)
    hash = (hash ^ word_at(bytes + at)) * 0x100000001B3u;
  if (size % 8 != 0 && size > 8) hash = (hash ^ word_at(bytes + size - 8)) * 0x100000001B3u;
  return hash;
}

// The masks of a word's first 0 to 7 bytes, in memory order.
constexpr auto kFirstBytes = [] {
  std::array<std::uint64_t, 8> masks{};
  for (std::size_t n = 0; n < masks.size(); ++n) {
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t i = 0; i < n; ++i) bytes[i] = 0xFF;
    masks[n] = std::bit_cast<std::uint64_t>(bytes);
  }
  return masks;
}();

// The age's bytes, at most six, in a word: loaded whole where the record
// holds a word from the age on, as it does in every year.
std::uint64_t age_word(const std::uint8_t* person, FieldPlace age) {
  static_assert(kAgeBytes < 8);
  if (age.offset + 8 <= kPersonRecordSize) {
    return word_at(person + age.offset) & kFirstBytes[age.size];
  }
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, person + age.offset, age.size);
  return bytes;
}

bool same_bytes(const std::uint8_t* a, const std::uint8_t* b, FieldPlace place) {
  return std::memcmp(a + place.offset, b + place.offset, place.size) == 0;
}

// Open addressing with room to spare for a page's slots: each place holds
// the first key of one set of equal bytes seen so far.
constexpr std::uint8_t kPlaces = 64;
constexpr std::size_t kMostKeys = 24;
static_assert(kPlaces >= 2 * kMostKeys);
}  // namespace

EntryKey entry_key(const std::uint8_t* person, const FieldPlace* age) {
  EntryKey key;
  key.person = person;
  key.age =
      age == nullptr ? FieldPlace{0, 0} : FieldPlace{age->offset, std::min(age->size, kAgeBytes)};
  std::uint64_t hash = hash_field(0, person + kPersonSurname.offset, kPersonSurname.size);
  hash = hash_field(hash, person + kPersonOtherNames.offset, kPersonOtherNames.size);
  key.hash = (hash ^ age_word(person, key.age)) * 0x100000001B3u;
  key.named = !blank(person, kPersonSurname) || !blank(person, kPersonOtherNames);
  return key;
}

bool same_entry(const EntryKey& a, const EntryKey& b) {
  return a.age.size == b.age.size && same_bytes(a.person, b.person, kPersonSurname) &&
         same_bytes(a.person, b.person, kPersonOtherNames) &&
         std::memcmp(a.person + a.age.offset, b.person + b.age.offset, a.age.size) == 0;
}

std::vector<std::pair<std::size_t, std::size_t>> repeated_entries(std::span<const EntryKey> keys) {
  std::array<std::uint8_t, kPlaces> places;
  places.fill(kPlaces);  // empty
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  const std::size_t count = std::min(keys.size(), kMostKeys);
  // From the last key back, so that the place of a key's bytes holds the
  // next key after it with them.
  for (std::size_t i = count; i-- > 0;) {
    const EntryKey& key = keys[i];
    std::size_t at = key.hash % kPlaces;
    while (places[at] != kPlaces &&
           (keys[places[at]].hash != key.hash || !same_entry(keys[places[at]], key))) {
      at = (at + 1) % kPlaces;
    }
    if (places[at] != kPlaces && key.named) pairs.emplace_back(i, places[at]);
    places[at] = static_cast<std::uint8_t>(i);
  }
  std::reverse(pairs.begin(), pairs.end());
  return pairs;
}
