#include "store/open_database.h"

#include <algorithm>

#include "store/fixed_records.h"
#include "store/header_file.h"
#include "store/person_layout.h"

namespace {

bool whole_records(const RecordFile& file, std::size_t record_size) {
  return file.size() % record_size == 0;
}

}  // namespace

SizeCheck check_database_sizes(OpenDatabase& db) {
  if (!whole_records(db.header_file, kHeaderRecordSize)) return SizeCheck::header_size_wrong;
  const std::uint64_t headers = count_records(db.header_file, kHeaderRecordSize);
  if (headers > kMaxHeaderCount) return SizeCheck::too_many_headers;
  if (!whole_records(db.person_file, kPersonRecordSize)) return SizeCheck::person_size_wrong;
  db.header_count = static_cast<std::uint16_t>(std::max<std::uint64_t>(headers, 1));
  db.person_count = static_cast<std::uint32_t>(count_records(db.person_file, kPersonRecordSize));
  write_header(db.header_file, 1, db.empty_header);
  return SizeCheck::accepted;
}

void close_database(OpenDatabase& db) {
  db.header_file.close();
  db.person_file.close();
}
