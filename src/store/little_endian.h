/*
 * Splits and joins unsigned integers a byte at a time with shifts, each wider function built from
 * two calls of the next narrower one, so `at` needs no alignment.
 */
#pragma once

#include <cstdint>

// The record files store every binary number least significant byte first,
// whatever the machine's own order.

inline void put_u16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put_u32(std::uint8_t* at, std::uint32_t value) {
  put_u16(at, static_cast<std::uint16_t>(value));
  put_u16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

inline std::uint16_t get_u16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

inline std::uint32_t get_u32(const std::uint8_t* at) {
  // The upper half is widened before the shift: left as 16 bits it would promote to int, where
  // 0x8000 << 16 does not fit.
  return get_u16(at) | static_cast<std::uint32_t>(get_u16(at + 2)) << 16;
}

inline void put_u64(std::uint8_t* at, std::uint64_t value) {
  put_u32(at, static_cast<std::uint32_t>(value));
  put_u32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

inline std::uint64_t get_u64(const std::uint8_t* at) {
  return get_u32(at) | static_cast<std::uint64_t>(get_u32(at + 4)) << 32;
}
