#include "search/split_database.h"

#include <filesystem>

#include "store/database_file.h"
#include "store/page_copy.h"
#include "store/reading_view.h"

namespace {
bool copy_pages(FileSystem& fs, const OpenDatabase& db, std::span<const std::uint16_t> results,
                RecordFile& header_file, RecordFile& person_file) {
  const ReadingView headers(db.header_file);
  const ReadingView persons(db.person_file);
  PageCopy copy(fs, header_file, person_file);
  copy.append_empty_header();
  for (const std::uint16_t n : results) copy.copy_page(db.header_file, db.person_file, n);
  return copy.finish();
}

void remove_database(FileSystem& fs, const DatabaseDirectory& held, const std::string& directory) {
  fs.remove(held, kHeaderFileName);
  fs.remove(held, kPersonFileName);
  std::error_code ignored;
  std::filesystem::remove(directory, ignored);
}
}  // namespace

SplitOutcome write_split_database(FileSystem& fs, const OpenDatabase& db,
                                  std::span<const std::uint16_t> results,
                                  const std::string& directory) {
  std::error_code ignored;
  const DatabaseDirectory held = DatabaseDirectory::open(directory, ignored);
  RecordFile header_file = fs.create(held, kHeaderFileName);
  if (!header_file.is_open()) return SplitOutcome::header_file_not_created;
  RecordFile person_file = fs.create(held, kPersonFileName);
  if (!person_file.is_open()) {
    header_file.close();
    remove_database(fs, held, directory);
    return SplitOutcome::person_file_not_created;
  }
  // Only a database that reached the disk is reported as written.
  const bool written = copy_pages(fs, db, results, header_file, person_file) &&
                       fs.sync(header_file) && fs.sync(person_file);
  header_file.close();
  person_file.close();
  if (written) return SplitOutcome::written;
  remove_database(fs, held, directory);
  return SplitOutcome::write_failed;
}
