#include "cli/repeated_entries.h"

#include <algorithm>
#include <cstring>

namespace {
bool blank(const std::uint8_t* person, FieldPlace place) {
  for (std::size_t at = place.offset; at < place.end() && person[at] != 0; ++at) {
    if (person[at] != ' ') return false;
  }
  return true;
}

std::uint64_t hash_of(const EntryKey::Bytes& bytes) {
  std::uint64_t hash = 0;
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = (hash ^ word) * 0x100000001B3u;
  }
  return hash;
}

// Open addressing with room to spare for a page's slots: each place holds
// the first key of one set of equal bytes seen so far.
constexpr std::size_t kPlaces = 64;
static_assert(kPlaces >= 2 * kPersonSlotCount);
}  // namespace

EntryKey entry_key(const std::uint8_t* person, const FieldPlace* age) {
  EntryKey key;
  std::memcpy(key.bytes.data(), person + kPersonSurname.offset, kPersonSurname.size);
  std::memcpy(key.bytes.data() + kPersonSurname.size, person + kPersonOtherNames.offset,
              kPersonOtherNames.size);
  if (age != nullptr) {
    std::memcpy(key.bytes.data() + kPersonSurname.size + kPersonOtherNames.size,
                person + age->offset, std::min(age->size, EntryKey::kAgeBytes));
  }
  key.hash = hash_of(key.bytes);
  key.named = !blank(person, kPersonSurname) || !blank(person, kPersonOtherNames);
  return key;
}

std::vector<std::pair<std::size_t, std::size_t>> repeated_entries(std::span<const EntryKey> keys) {
  std::array<std::size_t, kPlaces> places;
  places.fill(kPlaces);  // empty
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  // From the last key back, so that the place of a key's bytes holds the
  // next key after it with them.
  for (std::size_t i = keys.size(); i-- > 0;) {
    const EntryKey& key = keys[i];
    std::size_t at = key.hash % kPlaces;
    while (places[at] != kPlaces &&
           (keys[places[at]].hash != key.hash || keys[places[at]].bytes != key.bytes)) {
      at = (at + 1) % kPlaces;
    }
    if (places[at] != kPlaces && key.named) pairs.emplace_back(i, places[at]);
    places[at] = i;
  }
  std::reverse(pairs.begin(), pairs.end());
  return pairs;
}
