#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/field_place.h"

// The text of a field of `size` bytes from `offset` in a record: up to its
// first NUL (all of it in a damaged record without one), without the spaces
// that pad it on either side. Plain loops: the verbs read every record of a
// database, and these fields are a few bytes long.
std::string_view stored_text(const std::uint8_t* record, std::size_t offset, std::size_t size);

inline std::string_view stored_text(const std::uint8_t* record, FieldPlace place) {
  return stored_text(record, place.offset, place.size);
}
