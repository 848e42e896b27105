#include "store/person_file.h"

#include <algorithm>
#include <cstring>

#include "store/fixed_records.h"

PersonRecord read_person(const RecordFile& person_file, std::uint32_t n) {
  PersonBytes bytes;
  read_clamped_record(person_file, n, bytes);
  return decode_person(bytes);
}

std::vector<PersonRecord> read_page_entries(const RecordFile& person_file,
                                            const HeaderRecord& header) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  const auto clamped = [&](std::uint32_t n) {
    return std::max<std::uint64_t>(std::min<std::uint64_t>(n, count), 1);
  };
  const std::size_t filled = entry_count(header);
  std::vector<PersonRecord> entries;
  entries.reserve(filled);
  std::vector<std::uint8_t> run_bytes;
  for (std::size_t slot = 0; slot < filled;) {
    const std::uint64_t first = clamped(header.person_slots[slot]);
    std::size_t run = 1;
    while (slot + run < filled && clamped(header.person_slots[slot + run]) == first + run) ++run;
    run_bytes.assign(run * kPersonRecordSize, 0);
    if (count > 0) person_file.read_at((first - 1) * kPersonRecordSize, run_bytes);
    for (std::size_t i = 0; i < run; ++i) {
      PersonBytes bytes;
      std::memcpy(bytes.data(), run_bytes.data() + i * kPersonRecordSize, kPersonRecordSize);
      entries.push_back(decode_person(bytes));
    }
    slot += run;
  }
  return entries;
}

std::error_code write_person(RecordFile& person_file, std::uint32_t n,
                             const PersonRecord& person) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  if (n == 0 || n > count + 1) return std::make_error_code(std::errc::invalid_argument);
  return write_record(person_file, n, encode_person(person));
}
