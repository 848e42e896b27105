/*
 * Reads and writes person records by number, counting from 1, and treats a number outside the file
 * as no record rather than substituting another. Reads take their bytes from an open view where it
 * covers them and otherwise go through read_at. page_entry_records only collects pointers;
 * read_page_entries decodes through them while its local buffer is still alive.
 */
#include "store/person_file.h"

#include <cstring>

#include "store/fixed_records.h"
#include "store/header_slots.h"

std::optional<PersonRecord> read_person(const RecordFile& person_file, std::uint32_t n) {
  if (n == 0 || n > count_records(person_file, kPersonRecordSize)) return std::nullopt;
  // The 64-bit size widens the product, which in 32 bits would wrap beyond about 25 million
  // records. Record 3 starts at byte 340. Zero was refused above because n - 1 would wrap too.
  const std::uint64_t offset = (n - 1) * std::uint64_t{kPersonRecordSize};
  const auto in_view = person_file.mapped(offset, kPersonRecordSize);
  if (!in_view.empty()) return decode_person(in_view.first<kPersonRecordSize>());
  PersonBytes bytes;
  if (person_file.read_at(offset, bytes)) return std::nullopt;
  return decode_person(bytes);
}

// Run after run of consecutive records: from the view where it holds them,
// else read into their place in `buffer`, which is sized for every entry
// at once so that no pointer into it moves.
void page_entry_records(const RecordFile& person_file, const HeaderRecord& header,
                        std::vector<const std::uint8_t*>& records,
                        std::vector<std::uint8_t>& buffer) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  const std::size_t filled = entry_count(header);
  records.assign(filled, nullptr);
  for (std::size_t slot = 0; slot < filled;) {
    const std::size_t run =
        stored_run([&](std::size_t i) { return header.person_slots[i]; }, slot, filled, count);
    // The slot's record is not in the file: its entry stays null, and stepping on by one keeps the
    // loop moving.
    if (run == 0) {
      ++slot;
      continue;
    }
    const std::uint64_t offset = (header.person_slots[slot] - 1) * std::uint64_t{kPersonRecordSize};
    const std::size_t bytes = run * kPersonRecordSize;
    const std::uint8_t* first = person_file.mapped(offset, bytes).data();
    if (first == nullptr) {
      // Each run lands at its own slot's place, so slot 3 starts at byte 510 whatever was read
      // before it.
      if (buffer.size() < filled * kPersonRecordSize) buffer.resize(filled * kPersonRecordSize);
      const std::span<std::uint8_t> place(buffer.data() + slot * kPersonRecordSize, bytes);
      if (!person_file.read_at(offset, place)) first = place.data();
    }
    // A failed read leaves `first` null, so its whole run stays null while later runs are still
    // tried.
    for (std::size_t i = 0; first != nullptr && i < run; ++i) {
      records[slot + i] = first + i * kPersonRecordSize;
    }
    slot += run;
  }
}

std::vector<std::optional<PersonRecord>> read_page_entries(const RecordFile& person_file,
                                                           const HeaderRecord& header) {
  std::vector<const std::uint8_t*> records;
  std::vector<std::uint8_t> buffer;
  page_entry_records(person_file, header, records, buffer);
  std::vector<std::optional<PersonRecord>> entries;
  entries.reserve(records.size());
  for (const std::uint8_t* record : records) {
    if (record == nullptr) {
      entries.emplace_back();
    } else {
      entries.emplace_back(decode_person(
          std::span<const std::uint8_t, kPersonRecordSize>(record, kPersonRecordSize)));
    }
  }
  return entries;
}

std::error_code write_person(RecordFile& person_file, std::uint32_t n, const PersonRecord& person) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  // With 10 records stored, 11 appends and 12 is refused, as it would leave a gap.
  if (n == 0 || n > count + 1) return std::make_error_code(std::errc::invalid_argument);
  return write_record(person_file, n, encode_person(person));
}
