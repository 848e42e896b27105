#pragma once

#include <cstddef>

// Where one field lies inside a fixed-size record: its first byte and its
// length. Text fields are their width + 1 bytes long (the text and a NUL).
struct FieldPlace {
  std::size_t offset;
  std::size_t size;

  constexpr std::size_t end() const { return offset + size; }
};
