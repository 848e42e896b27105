/*
 * Finds the highest person number that the pages' slots name, and appends empty person records
 * until the count reaches it.
 */
#include "store/named_records.h"

#include <algorithm>

#include "store/fixed_records.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_file.h"
#include "store/record_reader.h"

std::uint32_t highest_named_person(const RecordFile& header_file) {
  RecordReader reader(header_file, kHeaderRecordSize);
  std::uint32_t highest = 0;
  for (std::uint64_t n = 2; n <= reader.count(); ++n) {
    const std::uint8_t* header = reader.record(n);
    const std::size_t count = slot_count(header);
    for (std::size_t slot = 0; slot < count; ++slot) {
      highest = std::max(highest, slot_at(header, slot));
    }
  }
  return highest;
}

std::error_code pass_named_records(OpenDatabase& db) {
  while (db.person_count < db.highest_named_person) {
    // With 5 records and a highest named number of 8, this writes 6, 7 and 8. The count rises only
    // after a successful write, so after a failure it still matches what was written.
    if (const std::error_code error = write_person(db.person_file, db.person_count + 1, {})) {
      return error;
    }
    ++db.person_count;
  }
  return {};
}
