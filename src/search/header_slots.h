#pragma once

#include <cstddef>
#include <cstdint>

#include "store/header_layout.h"
#include "store/little_endian.h"

// The person slots of a header read straight from its record bytes.

inline std::uint32_t slot_at(const std::uint8_t* header, std::size_t slot) {
  return get_u32(header + kHeaderPersonSlots.offset + slot * kPersonSlotSize);
}

// The number of entries: the slots before the first empty one.
inline std::size_t slot_count(const std::uint8_t* header) {
  std::size_t count = 0;
  while (count < kPersonSlotCount && slot_at(header, count) != 0) ++count;
  return count;
}

// How many of the slots from `slot` on name consecutive person records, so
// that they can be read in one go.
inline std::size_t consecutive_run(const std::uint8_t* header, std::size_t slot,
                                   std::size_t count) {
  std::size_t end = slot + 1;
  while (end < count && slot_at(header, end) == slot_at(header, end - 1) + 1) ++end;
  return end - slot;
}
