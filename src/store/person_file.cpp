#include "store/person_file.h"

#include <cstring>

#include "store/fixed_records.h"
#include "store/header_slots.h"

std::optional<PersonRecord> read_person(const RecordFile& person_file, std::uint32_t n) {
  if (n == 0 || n > count_records(person_file, kPersonRecordSize)) return std::nullopt;
  PersonBytes bytes;
  if (person_file.read_at((n - 1) * std::uint64_t{kPersonRecordSize}, bytes)) return std::nullopt;
  return decode_person(bytes);
}

std::vector<std::optional<PersonRecord>> read_page_entries(const RecordFile& person_file,
                                                           const HeaderRecord& header) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  const std::size_t filled = entry_count(header);
  std::vector<std::optional<PersonRecord>> entries;
  entries.reserve(filled);
  std::vector<std::uint8_t> run_bytes;
  for (std::size_t slot = 0; slot < filled;) {
    const std::size_t run =
        stored_run([&](std::size_t i) { return header.person_slots[i]; }, slot, filled, count);
    if (run == 0) {
      entries.emplace_back();
      ++slot;
      continue;
    }
    run_bytes.resize(run * kPersonRecordSize);
    const bool read = !person_file.read_at(
        (header.person_slots[slot] - 1) * std::uint64_t{kPersonRecordSize}, run_bytes);
    for (std::size_t i = 0; i < run; ++i) {
      PersonBytes bytes;
      std::memcpy(bytes.data(), run_bytes.data() + i * kPersonRecordSize, kPersonRecordSize);
      entries.push_back(read ? std::optional(decode_person(bytes)) : std::nullopt);
    }
    slot += run;
  }
  return entries;
}

std::error_code write_person(RecordFile& person_file, std::uint32_t n, const PersonRecord& person) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  if (n == 0 || n > count + 1) return std::make_error_code(std::errc::invalid_argument);
  return write_record(person_file, n, encode_person(person));
}
