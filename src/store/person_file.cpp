#include "store/person_file.h"

#include "store/fixed_records.h"

PersonRecord read_person(const RecordFile& person_file, std::uint32_t n) {
  PersonBytes bytes;
  read_clamped_record(person_file, n, bytes);
  return decode_person(bytes);
}

int write_person(RecordFile& person_file, std::uint32_t n, const PersonRecord& person) {
  const std::uint64_t count = count_records(person_file, kPersonRecordSize);
  if (n == 0 || n > count + 1) return 1;
  write_record(person_file, n, encode_person(person));
  return 0;
}
