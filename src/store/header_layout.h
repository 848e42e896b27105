/*
 * Gives the place of each field in a header record as compile-time constants, which size the
 * members of HeaderRecord and steer its encoding and decoding. Each offset is the end of the field
 * before it, so a changed size moves all that follow and changes the file format.
 */
#pragma once

#include <cstddef>

#include "store/field_place.h"

// Byte layout of one record of the header file: 495 bytes, numbers
// little-endian, fields back to back from byte 0 to byte 494.
inline constexpr std::size_t kHeaderRecordSize = 495;

// No member of HeaderRecord holds these bytes: encoding leaves them zero and decoding skips them.
inline constexpr FieldPlace kHeaderReserved{0, 2};
inline constexpr FieldPlace kHeaderYear{2, 5};
inline constexpr FieldPlace kHeaderWrittenPageNo{7, 6};
inline constexpr FieldPlace kHeaderDistrict{13, 21};
inline constexpr FieldPlace kHeaderCounty{34, 21};
inline constexpr FieldPlace kHeaderState{55, 3};
inline constexpr FieldPlace kHeaderPostOfficeOrCity{58, 21};
inline constexpr FieldPlace kHeaderWard{79, 6};
inline constexpr FieldPlace kHeaderInstitution{85, 21};
inline constexpr FieldPlace kHeaderDate{106, 16};
inline constexpr FieldPlace kHeaderSupervisorDistrict{122, 6};
inline constexpr FieldPlace kHeaderEnumerationDistrict{128, 6};
inline constexpr FieldPlace kHeaderSheetNo{134, 6};
inline constexpr FieldPlace kHeaderEnumerator{140, 16};
inline constexpr FieldPlace kHeaderStreet{156, 21};
inline constexpr FieldPlace kHeaderHouseNo{177, 6};
inline constexpr FieldPlace kHeaderDwellingNo{183, 6};
inline constexpr FieldPlace kHeaderFamilyNo{189, 6};
inline constexpr FieldPlace kHeaderPrintedPageNo{195, 6};
// The lines take bytes 201 to 266 and 267 to 332, so the notes start at 333.
inline constexpr FieldPlace kHeaderNeighbors[2] = {{201, 66}, {267, 66}};
inline constexpr FieldPlace kHeaderNotes{333, 66};
inline constexpr FieldPlace kHeaderPersonSlots{399, 96};

// Each slot is a 32-bit person record number; 0 marks an empty slot.
inline constexpr std::size_t kPersonSlotCount = 24;
inline constexpr std::size_t kPersonSlotSize = 4;

static_assert(kHeaderPersonSlots.size == kPersonSlotCount * kPersonSlotSize);

// `slot` counts from 0 and must stay below kPersonSlotCount: slot 0 lies at 399, slot 23 at 491.
constexpr std::size_t person_slot_offset(std::size_t slot) {
  return kHeaderPersonSlots.offset + slot * kPersonSlotSize;
}
static_assert(kHeaderPersonSlots.end() == kHeaderRecordSize);
