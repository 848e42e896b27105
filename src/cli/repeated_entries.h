#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "store/field_place.h"

// An entry as the check of entries typed twice compares it: its surname,
// given names and age fields byte for byte, since the forms store each
// padded to its width. `hash` is a function of those bytes alone.
// Left unset by its own constructor, since a page's keys are made anew for
// every page: entry_key sets each member.
struct EntryKey {
  const std::uint8_t* person;  // the record, which must outlive the key
  FieldPlace age;              // its first bytes; none in a year without ages
  std::uint64_t hash;
  bool named;  // a surname or given names that are not blank
};

// The key of a person record; `age` is the place of its age field, if the
// year has one.
EntryKey entry_key(const std::uint8_t* person, const FieldPlace* age);

// Whether two keys' bytes are the same.
bool same_entry(const EntryKey& a, const EntryKey& b);

// For each named key, in order, the pair of it and the next key after it
// with the same bytes, if any: without a sort, and comparing bytes only
// where the hashes are equal, since every page of a database is compared.
// At most 24 keys, a page's slots.
std::vector<std::pair<std::size_t, std::size_t>> repeated_entries(std::span<const EntryKey> keys);
