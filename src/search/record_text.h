#pragma once

#include <cstdint>
#include <string_view>

#include "store/field_place.h"
#include "store/text_field.h"

// The text of a field read straight from record bytes. The search
// tests fields where they lie in its read buffers instead of decoding every
// record it passes.
inline std::string_view record_text(const std::uint8_t* record, FieldPlace place) {
  return field_text({reinterpret_cast<const char*>(record) + place.offset, place.size});
}
