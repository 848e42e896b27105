#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "store/header_layout.h"
#include "store/little_endian.h"

// The person slots of a header, alike whether decoded into a HeaderRecord
// or read straight from the record's bytes, as the search and the check
// read them. `slot_at(i)` answers slot i's record number.

// The number of entries: the slots before the first empty one.
template <typename SlotAt>
std::size_t filled_slots(SlotAt slot_at) {
  std::size_t count = 0;
  while (count < kPersonSlotCount && slot_at(count) != 0) ++count;
  return count;
}

// How many of the `count` slots from `first` on name consecutive person
// records, so that they can be read in one go.
template <typename SlotAt>
std::size_t consecutive_run(SlotAt slot_at, std::size_t first, std::size_t count) {
  std::size_t end = first + 1;
  while (end < count && slot_at(end) == slot_at(end - 1) + 1) ++end;
  return end - first;
}

// The same run cut where it leaves a file of `person_count` records: 0 when
// slot `first` names none of them.
template <typename SlotAt>
std::size_t stored_run(SlotAt slot_at, std::size_t first, std::size_t count,
                       std::uint64_t person_count) {
  const std::uint32_t n = slot_at(first);
  if (n < 1 || n > person_count) return 0;
  return static_cast<std::size_t>(
      std::min<std::uint64_t>(consecutive_run(slot_at, first, count), person_count - n + 1));
}

inline std::uint32_t slot_at(const std::uint8_t* header, std::size_t slot) {
  return get_u32(header + person_slot_offset(slot));
}

inline std::size_t slot_count(const std::uint8_t* header) {
  return filled_slots([header](std::size_t i) { return slot_at(header, i); });
}

inline std::size_t consecutive_run(const std::uint8_t* header, std::size_t slot,
                                   std::size_t count) {
  return consecutive_run([header](std::size_t i) { return slot_at(header, i); }, slot, count);
}
