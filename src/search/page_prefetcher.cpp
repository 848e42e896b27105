/*
 * Works out where the records of a page to come lie and passes them to the readers' prefetch, so
 * that a caller walking the results can ask a step or two ahead.
 */
#include "search/page_prefetcher.h"

#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/person_layout.h"

PagePrefetcher::PagePrefetcher(const OpenDatabase& db)
    : db_(db),
      headers_(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered),
      persons_(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered) {}

void PagePrefetcher::header(std::uint16_t h) const {
  headers_.prefetch(h, 1);
}

void PagePrefetcher::entries(std::uint16_t h) const {
  // Header numbers start at 1; for 0, h - 1u would wrap round to a huge offset.
  if (h == 0) return;
  const auto header =
      db_.header_file.mapped(std::uint64_t{h - 1u} * kHeaderRecordSize, kHeaderRecordSize);
  if (header.empty()) return;
  const std::size_t count = slot_count(header.data());
  for (std::size_t slot = 0, run = 0; slot < count; slot += run) {
    run = consecutive_run(header.data(), slot, count);
    persons_.prefetch(slot_at(header.data(), slot), run);
  }
}
