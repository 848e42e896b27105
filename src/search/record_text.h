#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "store/field_place.h"

// The text of a field read straight from record bytes: its bytes up to the
// first NUL, or all of them when a damaged record holds none. The search
// tests fields where they lie in its read buffers instead of decoding every
// record it passes.
inline std::string_view record_text(const std::uint8_t* record, FieldPlace place) {
  const char* first = reinterpret_cast<const char*>(record) + place.offset;
  const char* last = first + place.size;
  return std::string_view(first, static_cast<std::size_t>(std::find(first, last, '\0') - first));
}
