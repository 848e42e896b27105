/*
 * Judges a person record's surname and stored Soundex code, and keeps verdicts in a small two-way
 * table so that a repeated pair of fields needs no new computation. A lookup packs the fields into
 * a key, hashes it to a set, and returns a matching place's verdict or works one out and files it.
 * The verdict follows from the key's bytes alone, so a kept one does not go stale.
 */
#include "cli/surname_verdicts.h"

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "store/ditto_mark.h"
#include "store/text_field.h"

namespace {
std::string_view field(const std::uint8_t* person, FieldPlace place) {
  return field_text({reinterpret_cast<const char*>(person) + place.offset, place.size});
}

SurnameVerdicts::Verdict verdict_of(const std::uint8_t* person) {
  // Spaces are no part of a mark, so the surname's padding does not count.
  const bool ditto = is_ditto_mark(field(person, kPersonSurname));
  if (ditto) return {true, true};
  char code[kSoundexSize];
  surname_code(person, code);
  return {false, field(person, kPersonSoundex) == code};
}

std::uint64_t word_at(const std::uint8_t* bytes) {
  std::uint64_t word;
  // Copied rather than read through a cast pointer, as a field need not be aligned for a 64-bit
  // read.
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
}  // namespace

void surname_code(const std::uint8_t* person, char (&code)[kSoundexSize]) {
  soundex_code(std::string(field(person, kPersonSurname)).c_str(), code);
}

SurnameVerdicts::SurnameVerdicts() : sets_(std::make_unique<std::array<Set, kSets>>()) {}

SurnameVerdicts::Place SurnameVerdicts::key_of(const std::uint8_t* person) {
  const std::uint8_t* key = person + kKey.offset;
  Place place;
  place.words = {word_at(key), word_at(key + 8), word_at(key + 16)};
  std::memcpy(&place.tail, key + 24, sizeof place.tail);
  place.filled = true;
  return place;
}

SurnameVerdicts::Verdict SurnameVerdicts::of(const std::uint8_t* person) {
  Place key = key_of(person);
  // One multiplication: a place only has to be found quickly, the key is
  // compared whole.
  const std::uint64_t hash =
      (key.words[0] ^ std::rotl(key.words[1], 21) ^ std::rotl(key.words[2], 42) ^ key.tail) *
      0x9E3779B97F4A7C15u;
  // The top 10 bits pick one of 1024 sets; in a product the high bits are the ones that lower bits
  // carry into.
  std::array<Place, 2>& ways = (*sets_)[hash >> (64 - kSetBits)].ways;
  for (const Place& way : ways) {
    if (way.holds(key)) return way.verdict;
  }
  key.verdict = verdict_of(person);
  // The place filled earlier drops out. A hit does not reorder the two, so age counts from
  // filling, not from use.
  ways[1] = ways[0];
  ways[0] = key;
  return key.verdict;
}
