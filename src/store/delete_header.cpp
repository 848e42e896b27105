#include "store/delete_header.h"

#include <algorithm>
#include <optional>

#include "store/page_copy.h"

namespace {
// Copies every header but the current one, record 1 among them, into the
// new files. Answers the number of entries copied, or nothing when a write
// failed.
std::optional<std::uint32_t> copy_all_but_current(const OpenDatabase& db, DatabaseRewrite& rewrite,
                                                  FileSystem& fs) {
  PageCopy copy(fs, rewrite.new_header_file(), rewrite.new_person_file());
  for (std::uint32_t n = 1; n <= db.header_count; ++n) {
    if (n != db.current_header) {
      copy.copy_page(db.header_file, db.person_file, static_cast<std::uint16_t>(n));
    }
  }
  if (!copy.finish()) return std::nullopt;
  return copy.persons_appended();
}

bool is_page(const OpenDatabase& db) {
  return db.current_header >= 2 && db.current_header <= db.header_count;
}
}  // namespace

RewriteOutcome delete_current_header(OpenDatabase& db) {
  FileSystem& fs = *db.fs;
  DatabaseRewrite rewrite(db.directory, fs);
  std::optional<std::uint32_t> persons;
  if (is_page(db) && rewrite.begin()) persons = copy_all_but_current(db, rewrite, fs);
  close_database(db);
  if (!persons || rewrite.commit() == RewriteOutcome::unchanged) return RewriteOutcome::unchanged;
  --db.header_count;
  db.person_count = *persons;
  db.current_header = std::min(db.current_header, db.header_count);
  return RewriteOutcome::replaced;
}
