#pragma once

#include <cstddef>

#include "store/field_place.h"

// Byte layout of one record of the person file: 170 bytes, numbers
// little-endian. The first 48 bytes are common to every census year; the
// rest belongs to the year of the record's header.
inline constexpr std::size_t kPersonRecordSize = 170;

inline constexpr FieldPlace kPersonReserved{0, 4};
inline constexpr FieldPlace kPersonHeaderNo{4, 2};
inline constexpr FieldPlace kPersonSurname{6, 21};
inline constexpr FieldPlace kPersonSoundex{27, 5};
inline constexpr FieldPlace kPersonOtherNames{32, 16};
inline constexpr FieldPlace kPersonDetails{48, 122};

static_assert(kPersonDetails.end() == kPersonRecordSize);
