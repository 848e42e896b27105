/*
 * Hands write_new_database a callback that asks for one page per element of `results`, so a number
 * listed twice is copied twice; both ReadingViews outlive that call.
 */
#include "search/split_database.h"

#include "store/reading_view.h"

NewDatabaseOutcome write_split_database(FileSystem& fs, const OpenDatabase& db,
                                        std::span<const std::uint16_t> results,
                                        const DatabaseDirectory& parent,
                                        const MadeDirectory& made) {
  const ReadingView headers(db.header_file);
  const ReadingView persons(db.person_file);
  return write_new_database(fs, parent, made, [&](PageCopy& copy) {
    for (const std::uint16_t n : results) copy.copy_page(db.header_file, db.person_file, n);
  });
}
