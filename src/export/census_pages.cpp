#include "export/census_pages.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "export/mapping_warmer.h"
#include "export/year_columns.h"
#include "search/result_order.h"
#include "store/fixed_records.h"
#include "store/header_layout.h"
#include "store/header_slots.h"
#include "store/open_database.h"
#include "store/person_layout.h"
#include "store/read_only_database.h"
#include "store/record_reader.h"

namespace {
// The key of each page of a census year (or of `only_year` when not 0), of
// header records 2 onward (record 1 is the scratch header), sorted: the
// year's place in the table of years first, so that the pages of a year
// come together whatever the text of their year field (a year typed
// "01850" still goes with the others of 1850), then the search's order.
// Pages of no census year are counted in `pass`.
std::vector<ResultKey> sorted_keys(const ExportDatabase& db, std::size_t database, int only_year,
                                   CensusPass& pass) {
  // The order reads only the headers: meanwhile another core maps the
  // entries, which the pages' readers then find in place.
  const MappingWarmer warm(db.person_file);
  std::vector<ResultKey> keys;
  keys.reserve(db.header_count);
  RecordReader headers(db.header_file, kHeaderRecordSize);
  for (std::uint32_t n = 2; n <= db.header_count; ++n) {
    const std::uint8_t* record = headers.record(n);
    const CensusYear* year = find_census_year(header_year(record));
    if (!year) {
      pass.page_without_year(database);
    } else if (only_year == 0 || year->year == only_year) {
      keys.emplace_back(record, static_cast<std::uint16_t>(n),
                        static_cast<std::uint8_t>(year - census_years().data()));
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Whether a slot's record lies in the person file, which an entry's must.
bool in_person_file(const ExportDatabase& db, std::uint32_t record) {
  return record <= db.person_count;
}

// Pages in census order lie all over both files, so that each header, and
// each page's entries, would be a wait for memory: what the pages ahead need
// is asked for while an earlier one is visited. A pass of headers alone
// asks this many pages ahead.
constexpr std::size_t kHeadersAhead = 4;

void prefetch_header(const RecordReader& headers, std::span<const CensusPageRef> pages,
                     std::size_t page) {
  if (page < pages.size()) headers.prefetch(pages[page].header_no, 1);
}

void prefetch_entries(const ExportDatabase& db, const RecordReader& persons,
                      std::span<const CensusPageRef> pages, std::size_t page) {
  if (page >= pages.size()) return;
  const auto header = db.header_file.mapped(
      (std::uint64_t{pages[page].header_no} - 1) * kHeaderRecordSize, kHeaderRecordSize);
  if (header.empty()) return;
  const std::size_t count = page_entry_count(header.data());
  for (std::size_t slot = 0, run = 0; slot < count; slot += run) {
    run = consecutive_run(header.data(), slot, count);
    persons.prefetch(slot_at(header.data(), slot), run);
  }
}

// The header of a page decoded where it lies: the readers of the entries
// read through a reader of their own, which leaves it in place.
HeaderRecord read_header(const std::uint8_t* record) {
  return decode_header(std::span<const std::uint8_t, kHeaderRecordSize>(record, kHeaderRecordSize));
}

// The page's entries that lie in the person file, copied into `people`.
std::size_t read_entries(const ExportDatabase& db, RecordReader& persons,
                         const std::uint8_t* header,
                         std::array<PersonBytes, kPersonSlotCount>& people,
                         std::array<CensusEntry, kPersonSlotCount>& entries, std::size_t database,
                         CensusPass& pass) {
  const std::size_t count = page_entry_count(header);
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < count; ++slot) {
    const std::uint32_t record = slot_at(header, slot);
    if (!in_person_file(db, record)) {
      pass.missing_entry(database);
      continue;
    }
    const std::size_t run = consecutive_run(header, slot, count);
    std::memcpy(people[kept].data(), persons.record(record, run), kPersonRecordSize);
    entries[kept] = {record, slot + 1, &people[kept]};
    ++kept;
  }
  return kept;
}

// Calls `visit` with each run of pages of one database, by the database's
// place, until it answers false: each run is read through readers of its
// own database.
template <typename Visit>
void for_each_run(std::span<const CensusPageRef> pages, Visit visit) {
  for (std::size_t first = 0; first < pages.size();) {
    std::size_t end = first;
    while (end < pages.size() && pages[end].database == pages[first].database) ++end;
    if (!visit(pages[first].database, pages.subspan(first, end - first))) return;
    first = end;
  }
}

// Calls `visit` with each page's database place, the page and its header
// record, until it answers false, the headers of the pages ahead asked for
// meanwhile: for the passes that read the headers alone.
template <typename Visit>
void for_each_header(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                     Visit visit) {
  for_each_run(pages, [&](std::uint16_t d, std::span<const CensusPageRef> run) {
    RecordReader headers(dbs[d].header_file, kHeaderRecordSize, RecordReader::Pattern::scattered);
    for (std::size_t i = 0; i < run.size(); ++i) {
      prefetch_header(headers, run, i + kHeadersAhead);
      if (!visit(d, run[i], headers.record(run[i].header_no))) return false;
    }
    return true;
  });
}
}  // namespace

void prefetch_pages_ahead(const ExportDatabase& db, const RecordReader& headers,
                          const RecordReader& persons, std::span<const CensusPageRef> run,
                          std::size_t page) {
  // The next page's entries, as its header asked for a page ago names
  // them, and the header of the page after.
  prefetch_header(headers, run, page + 2);
  prefetch_entries(db, persons, run, page + 1);
}

bool open_export_database(const std::string& directory, ExportDatabase& db,
                          std::error_code& error) {
  ReadFailure failure;
  std::optional<DatabaseFiles> files = open_database_files(directory, failure);
  if (!files) {
    error = failure.error;
    return false;
  }
  db.header_file = std::move(files->header_file);
  db.person_file = std::move(files->person_file);
  const std::uint64_t headers = count_records(db.header_file, kHeaderRecordSize);
  db.header_count = static_cast<std::uint16_t>(std::min(headers, kMaxHeaderCount));
  const std::uint64_t persons = count_records(db.person_file, kPersonRecordSize);
  if (persons > kMaxPersonCount) {
    error = std::make_error_code(std::errc::file_too_large);
    return false;
  }
  db.person_count = static_cast<std::uint32_t>(persons);
  db.header_view = std::make_unique<ReadingView>(db.header_file);
  db.person_view = std::make_unique<ReadingView>(db.person_file);
  return true;
}

std::vector<CensusPageRef> census_order(const ExportDatabases& dbs, int only_year,
                                        CensusPass& pass) {
  // Each database's pages, sorted apart, then taken year by year.
  std::vector<std::vector<ResultKey>> keys_of;
  std::size_t total = 0;
  for (std::size_t d = 0; d < dbs.size(); ++d) {
    keys_of.push_back(sorted_keys(dbs[d], d, only_year, pass));
    total += keys_of.back().size();
  }
  std::vector<CensusPageRef> pages;
  pages.reserve(total);
  std::vector<std::size_t> next(dbs.size(), 0);
  for (std::size_t k = 0; k < census_years().size(); ++k) {
    for (std::size_t d = 0; d < dbs.size(); ++d) {
      const std::vector<ResultKey>& keys = keys_of[d];
      for (; next[d] < keys.size() && keys[next[d]].group() == k; ++next[d])
        pages.push_back(
            {keys[next[d]].record(), &census_years()[k], static_cast<std::uint16_t>(d)});
    }
  }
  return pages;
}

void visit_census_pages(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                        const VisitPage& visit, CensusPass& pass) {
  std::array<PersonBytes, kPersonSlotCount> people;
  std::array<CensusEntry, kPersonSlotCount> entries;
  for_each_run(pages, [&](std::uint16_t d, std::span<const CensusPageRef> run) {
    const ExportDatabase& db = dbs[d];
    RecordReader headers(db.header_file, kHeaderRecordSize, RecordReader::Pattern::scattered);
    RecordReader persons(db.person_file, kPersonRecordSize, RecordReader::Pattern::scattered);
    for (std::size_t i = 0; i < run.size(); ++i) {
      const CensusPageRef& ref = run[i];
      prefetch_pages_ahead(db, headers, persons, run, i);
      const std::uint8_t* record = headers.record(ref.header_no);
      const HeaderRecord header = read_header(record);
      const std::size_t kept = read_entries(db, persons, record, people, entries, d, pass);
      const CensusPage page{ref.header_no,
                            header,
                            *ref.year,
                            year_columns(*ref.year),
                            std::span<const CensusEntry>(entries.data(), kept),
                            d,
                            dbs.name(d)};
      if (!visit(page)) return false;
    }
    return true;
  });
}

void visit_census_headers(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                          const VisitPage& visit, CensusPass& pass) {
  for_each_header(
      dbs, pages, [&](std::uint16_t d, const CensusPageRef& ref, const std::uint8_t* record) {
        const HeaderRecord header = read_header(record);
        const std::size_t count = page_entry_count(record);
        for (std::size_t slot = 0; slot < count; ++slot) {
          if (!in_person_file(dbs[d], slot_at(record, slot))) pass.missing_entry(d);
        }
        return visit(
            {ref.header_no, header, *ref.year, year_columns(*ref.year), {}, d, dbs.name(d)});
      });
}

void visit_census_slots(const ExportDatabases& dbs, std::span<const CensusPageRef> pages,
                        const VisitSlots& visit) {
  std::array<std::size_t, kPersonSlotCount> slots;
  for_each_header(dbs, pages,
                  [&](std::uint16_t d, const CensusPageRef& ref, const std::uint8_t* record) {
                    const std::size_t count = page_entry_count(record);
                    std::size_t kept = 0;
                    for (std::size_t slot = 0; slot < count; ++slot) {
                      if (in_person_file(dbs[d], slot_at(record, slot))) slots[kept++] = slot + 1;
                    }
                    visit(ref, std::span<const std::size_t>(slots.data(), kept));
                    return true;
                  });
}

CensusPass for_each_census_page(const ExportDatabases& dbs, int only_year, const VisitPage& visit) {
  CensusPass pass;
  visit_census_pages(dbs, census_order(dbs, only_year, pass), visit, pass);
  return pass;
}
