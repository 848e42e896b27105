#pragma once

#include <cstdint>

// One character cell of the PC text screen: a code page 437 byte and its
// attribute (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};
