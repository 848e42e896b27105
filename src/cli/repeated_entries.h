#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "store/field_place.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

// An entry as the check of entries typed twice compares it: its surname,
// given names and age fields byte for byte, since the forms store each
// padded to its width; `hash` is a function of `bytes` alone.
struct EntryKey {
  static constexpr std::size_t kAgeBytes = 6;  // the age column, in every year
  using Bytes = std::array<std::uint8_t, kPersonSurname.size + kPersonOtherNames.size + kAgeBytes>;

  Bytes bytes{};
  std::uint64_t hash = 0;
  bool named = false;  // a surname or given names that are not blank
};

// The key of a person record; `age` is the place of its age field, if the
// year has one.
EntryKey entry_key(const std::uint8_t* person, const FieldPlace* age);

// For each named key, in order, the pair of it and the next key after it
// with the same bytes, if any: without a sort, since every page of a
// database is compared. At most kPersonSlotCount keys.
std::vector<std::pair<std::size_t, std::size_t>> repeated_entries(std::span<const EntryKey> keys);
