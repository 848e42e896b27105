#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "store/field_place.h"
#include "store/header_layout.h"
#include "store/person_layout.h"

// Byte layout of the rollback journal, numbers little-endian: a fixed
// part, the old header records, the old person records, then a CRC-32 of
// everything before it. See docs/file-format.md.
inline constexpr const char* kJournalFileName = "ro$jrnl";

inline constexpr std::array<std::uint8_t, 8> kJournalMagic{'R', 'O', 'L', 'J', 'R', 'N', 'L', '1'};

inline constexpr FieldPlace kJournalMagicPlace{0, 8};
inline constexpr FieldPlace kJournalHeaderFileSize{8, 8};
inline constexpr FieldPlace kJournalPersonFileSize{16, 8};
inline constexpr FieldPlace kJournalHeaderCount{24, 4};
inline constexpr FieldPlace kJournalPersonCount{28, 4};
inline constexpr std::size_t kJournalFixedSize = 32;

// Each record held: its number (4 bytes), then its old bytes.
inline constexpr std::size_t kJournalNumberSize = 4;
inline constexpr std::size_t kJournalHeaderEntrySize = kJournalNumberSize + kHeaderRecordSize;
inline constexpr std::size_t kJournalPersonEntrySize = kJournalNumberSize + kPersonRecordSize;

inline constexpr std::size_t kJournalChecksumSize = 4;
