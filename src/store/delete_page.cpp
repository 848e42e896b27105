#include "store/delete_page.h"

#include <optional>

#include "store/page_copy.h"
#include "store/rollback_journal.h"

namespace {
// Copies every header but `page`, record 1 among them, into the new files.
// Answers the number of entries copied, or nothing when a read or a write
// failed.
std::optional<std::uint32_t> copy_all_but(const OpenDatabase& db, std::uint16_t page,
                                          DatabaseRewrite& rewrite, FileSystem& fs) {
  PageCopy copy(fs, rewrite.new_header_file(), rewrite.new_person_file());
  copy.copy_pages(db.header_file, db.person_file, 1, page - 1);
  copy.copy_pages(db.header_file, db.person_file, page + 1, db.header_count);
  if (copy.finish()) return std::nullopt;
  return copy.persons_appended();
}

bool is_page(const OpenDatabase& db, std::uint16_t n) {
  return n >= 2 && n <= db.header_count;
}
}  // namespace

RewriteOutcome delete_page(OpenDatabase& db, std::uint16_t page) {
  FileSystem& fs = *db.fs;
  DatabaseRewrite rewrite(db.directory, fs);
  std::optional<std::uint32_t> persons;
  // A change that could not be rolled back must be, before its files are
  // copied: its journal would not fit the new ones.
  if (is_page(db, page) && !roll_back_journal(db) && rewrite.begin()) {
    persons = copy_all_but(db, page, rewrite, fs);
  }
  close_database(db);
  if (!persons || rewrite.commit() == RewriteOutcome::unchanged) return RewriteOutcome::unchanged;
  --db.header_count;
  db.person_count = *persons;
  // The copy names only records it copied.
  db.highest_named_person = 0;
  return RewriteOutcome::replaced;
}
