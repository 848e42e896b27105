#include "store/open_database.h"

#include <algorithm>

#include "store/fixed_records.h"
#include "store/header_file.h"
#include "store/header_layout.h"
#include "store/journal_layout.h"
#include "store/little_endian.h"
#include "store/named_records.h"
#include "store/person_layout.h"
#include "store/record_reader.h"
#include "store/rollback_journal.h"

namespace {

bool whole_records(const RecordFile& file, std::size_t record_size) {
  return file.size() % record_size == 0;
}

SizeCheck check_counts(OpenDatabase& db) {
  if (!whole_records(db.header_file, kHeaderRecordSize)) return SizeCheck::header_size_wrong;
  const std::uint64_t headers = count_records(db.header_file, kHeaderRecordSize);
  if (headers > kMaxHeaderCount) return SizeCheck::too_many_headers;
  if (!db.person_file.is_open()) return SizeCheck::person_file_missing;
  if (!whole_records(db.person_file, kPersonRecordSize)) return SizeCheck::person_size_wrong;
  const std::uint64_t persons = count_records(db.person_file, kPersonRecordSize);
  if (persons > kMaxPersonCount) return SizeCheck::too_many_persons;
  db.header_count = static_cast<std::uint16_t>(std::max<std::uint64_t>(headers, 1));
  db.person_count = static_cast<std::uint32_t>(persons);
  return SizeCheck::accepted;
}

}  // namespace

bool pages_name_entries(const RecordFile& header_file) {
  const std::uint64_t count = count_records(header_file, kHeaderRecordSize);
  RecordReader reader(header_file, kHeaderRecordSize);
  for (std::uint64_t n = 2; n <= count; ++n) {
    // A page names entries when its first slot does.
    if (get_u32(reader.record(n) + kHeaderPersonSlots.offset) != 0) return true;
  }
  // Pages that could not be read may name entries: no empty person file is
  // to be made beside them.
  return static_cast<bool>(reader.error());
}

namespace {
// A change cut short leaves the files between its before and its after:
// they are not to be read, let alone written, until it is undone.
std::error_code undo_change_cut_short(OpenDatabase& db) {
  if (!db.directory.has_entry(kJournalFileName)) return {};
  if (db.read_only) return std::make_error_code(std::errc::read_only_file_system);
  return roll_back_journal(db);
}

// An empty header file given its record 1 must not come back from a power
// loss with part of it.
std::error_code clear_scratch_header(OpenDatabase& db) {
  const bool appended = db.header_file.size() == 0;
  const std::error_code error = write_header(db.header_file, 1, db.empty_header);
  return error || !appended ? error : db.header_file.sync();
}

SizeCheck rejected(SizeCheck check, std::error_code error, std::error_code* write_error) {
  if (write_error != nullptr) *write_error = error;
  return check;
}
}  // namespace

SizeCheck count_records_and_clear_scratch_header(OpenDatabase& db, std::error_code* write_error) {
  if (const std::error_code error = undo_change_cut_short(db)) {
    return rejected(SizeCheck::change_not_undone, error, write_error);
  }
  const SizeCheck check = check_counts(db);
  if (check != SizeCheck::accepted) return check;
  db.highest_named_person = highest_named_person(db.header_file);
  if (db.read_only) return check;
  if (const std::error_code error = clear_scratch_header(db)) {
    return rejected(SizeCheck::header_unwritable, error, write_error);
  }
  return SizeCheck::accepted;
}

void close_database(OpenDatabase& db) {
  db.header_file.close();
  db.person_file.close();
}
