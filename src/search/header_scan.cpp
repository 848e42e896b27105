/*
 * Tests each header first and turns to its persons only when entry criteria call for it. One
 * reader for each file serves the whole scan, and persons are asked for in runs of consecutive
 * records.
 */
#include "search/header_scan.h"

#include "schedules/census_years.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"
#include "store/record_reader.h"

namespace {
bool has_matching_entry(const PreparedCriteria& criteria, const std::uint8_t* header,
                        RecordReader& persons) {
  const std::size_t count = page_entry_count(header);
  std::size_t run_end = 0;
  for (std::size_t slot = 0; slot < count; ++slot) {
    std::uint64_t run = 1;
    // A run is measured only where the last one ended. For slots naming records 7, 8, 9 and 20,
    // the first call asks for 3 records and each later one for 1, while run_end goes from 3 to 4.
    if (slot == run_end) {
      run = consecutive_run(header, slot, count);
      run_end = slot + run;
    }
    const std::uint8_t* person = persons.record(slot_at(header, slot), run);
    if (entry_matches(criteria, PersonView(person, kPersonRecordSize))) return true;
  }
  return false;
}
}  // namespace

std::vector<std::uint16_t> scan_headers(const OpenDatabase& db, const PreparedCriteria& criteria) {
  RecordReader headers(db.header_file, kHeaderRecordSize);
  RecordReader persons(db.person_file, kPersonRecordSize);
  const bool entries_wanted = has_entry_criteria(criteria);
  std::vector<std::uint16_t> results;
  for (std::uint32_t n = 2; n <= db.header_count; ++n) {
    const std::uint8_t* header = headers.record(n);
    if (!header_matches(criteria, HeaderView(header, kHeaderRecordSize))) continue;
    if (entries_wanted && !has_matching_entry(criteria, header, persons)) continue;
    results.push_back(static_cast<std::uint16_t>(n));
  }
  return results;
}
