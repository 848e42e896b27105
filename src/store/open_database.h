#pragma once

#include <cstdint>
#include <system_error>

#include "store/database_directory.h"
#include "store/file_system.h"
#include "store/header_record.h"
#include "store/record_file.h"

class RollbackJournal;

// The state of the one database in use, shared by everything that reads or
// writes its records. Whoever appends a record raises its count.
struct OpenDatabase {
  // The directory both files were opened in; every later open, rewrite and
  // removal of them works in it, never by its name.
  DatabaseDirectory directory;
  // What every call on the files goes through; the files opened by it route
  // their writes through it themselves.
  FileSystem* fs = &real_file_system();
  RecordFile header_file;
  RecordFile person_file;
  // A database whose files may not be written is open for reading only:
  // nothing may write them, not even record 1.
  bool read_only = false;
  // Another program has the database open (its lock was taken): it is open
  // for reading only here, whatever its files allow.
  bool open_elsewhere = false;
  std::uint16_t header_count = 0;  // at least 1 once accepted: the scratch header
  std::uint32_t person_count = 0;
  HeaderRecord empty_header{};  // written to record 1 at open and after every Add
  // The highest person record any page's entries name: above person_count
  // only where a page is damaged, and then no new entry may take those
  // numbers (see pass_named_records).
  std::uint32_t highest_named_person = 0;
  // The change in place under way, whose journal must be begun before the
  // first byte is written (see begin_change); null between commands.
  RollbackJournal* change = nullptr;
};

// The most header records a header file may hold: record numbers are 16
// bits.
inline constexpr std::uint64_t kMaxHeaderCount = 0xFFFF;
// The most person records a person file may hold: record numbers are 32
// bits.
inline constexpr std::uint64_t kMaxPersonCount = 0xFFFFFFFF;

// Person record numbers are 32 bits: once the file holds the largest, no
// record can be appended without the next number wrapping to 0.
inline bool person_file_full(const OpenDatabase& db) {
  return db.person_count == kMaxPersonCount;
}
inline constexpr const char* kPersonFileFullMessage =
    "\aThe person file is full: new entries could not be saved.  ";

enum class SizeCheck {
  accepted,
  header_size_wrong,    // the header file is not a whole number of records
  too_many_headers,     // more header records than 16-bit numbers can count
  person_file_missing,  // no person file (closed), while pages name entries
  person_size_wrong,    // the person file is not a whole number of records
  too_many_persons,     // more person records than 32-bit numbers can count
  header_unwritable,    // record 1 could not be written
  change_not_undone,    // a change cut short (its journal) could not be rolled back
};

// Whether any page of the header file names an entry: a person file must
// then be there.
bool pages_name_entries(const RecordFile& header_file);

// Run once right after both files are opened (the person file left closed
// when it is missing and must not be made). First rolls back a change that
// was cut short (see RollbackJournal), then takes both counts from the file
// sizes, the header file first, and rejects the database at the first fault
// found. When it accepts, record 1 has been written as the empty header
// (giving an empty header file its first record, forced), unless the
// database is read-only, and header_count is at least 1. A rejected
// database is left open; the caller closes it. For header_unwritable and
// change_not_undone, `write_error` (where given) says why.
SizeCheck count_records_and_clear_scratch_header(OpenDatabase& db,
                                                 std::error_code* write_error = nullptr);

// Closes both files.
void close_database(OpenDatabase& db);
