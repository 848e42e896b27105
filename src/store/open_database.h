#pragma once

#include <cstdint>

#include "store/header_record.h"
#include "store/record_file.h"

// The state of the one database in use, shared by everything that reads or
// writes its records. Whoever appends a record raises its count.
struct OpenDatabase {
  RecordFile header_file;
  RecordFile person_file;
  std::uint16_t header_count = 0;  // at least 1 once accepted: the scratch header
  std::uint32_t person_count = 0;
  std::uint16_t current_header = 0;  // the header the browser shows
  HeaderRecord empty_header{};       // written to record 1 at open and after every Add
};

// The most header records a header file may hold: record numbers are 16
// bits.
inline constexpr std::uint64_t kMaxHeaderCount = 0xFFFF;

// Person record numbers are 32 bits: once the file holds the largest, no
// record can be appended without the next number wrapping to 0.
inline bool person_file_full(const OpenDatabase& db) { return db.person_count == 0xFFFFFFFFu; }
inline constexpr const char* kPersonFileFullMessage =
    "\aThe person file is full: new entries could not be saved.  ";

enum class SizeCheck {
  accepted,
  header_size_wrong,  // the header file is not a whole number of records
  person_size_wrong,  // the person file is not a whole number of records
  too_many_headers,   // more header records than 16-bit numbers can count
};

// Run once right after both files are opened. Takes both counts from the
// file sizes, the header file first, and rejects the database at the first
// fault found. When it accepts, record 1 has been written as the empty
// header (giving an empty header file its first record) and header_count is
// at least 1. A rejected database is left open; the caller closes it.
SizeCheck check_database_sizes(OpenDatabase& db);

// Closes both files.
void close_database(OpenDatabase& db);
