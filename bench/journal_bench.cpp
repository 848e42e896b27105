// The cost of the rollback journal for the two changes a user makes most:
// adding a page (one header appended) and saving a page of 24 entries (24
// person records and the header rewritten in place). Each beside the same
// writes made without a journal, as they were before it: the difference is
// the journal's own writes and the forcing of everything to the device.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "scratch_folder.h"
#include "store/database_file.h"
#include "store/header_file.h"
#include "store/open_database.h"
#include "store/person_file.h"
#include "store/rollback_journal.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kEntries = 24;

// A database of one page naming 24 entries, in a folder of its own on the
// temporary disk.
struct Fixture {
  Fixture() {
    fs::create_directories(directory);
    OpenDatabase made;
    open(made);
    HeaderRecord page{};
    std::strcpy(page.year, "1850");
    for (std::uint32_t k = 1; k <= kEntries; ++k) {
      PersonRecord person{};
      person.header_no = 2;
      std::strcpy(person.surname, "SMITH");
      (void)write_person(made.person_file, k, person);
      page.person_slots[k - 1] = k;
    }
    (void)write_header(made.header_file, 2, page);
  }
  void open(OpenDatabase& db) const {
    std::error_code error;
    db.directory = DatabaseDirectory::open(directory.string(), error);
    db.header_file = open_database_file(db.directory, kHeaderFileName, *db.fs).file;
    db.person_file = open_database_file(db.directory, kPersonFileName, *db.fs).file;
    (void)count_records_and_clear_scratch_header(db);
  }

  ScratchFolder root{"journal_bench"};
  fs::path directory = root / "DATA";
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

std::error_code add_page(OpenDatabase& db) {
  std::error_code error = begin_change(db);
  if (!error)
    error = write_header(db.header_file, db.header_count + 1, read_header(db.header_file, 2));
  if (!error) ++db.header_count;
  return error;
}

std::error_code save_entries(OpenDatabase& db) {
  if (const std::error_code error = begin_change(db)) return error;
  const HeaderRecord page = read_header(db.header_file, 2);
  for (std::uint32_t k = 1; k <= kEntries; ++k) {
    PersonRecord person = *read_person(db.person_file, k);
    person.other_names[0] = static_cast<char>('A' + k % 26);
    if (const std::error_code error = write_person(db.person_file, k, person)) return error;
  }
  return write_header(db.header_file, 2, page);
}

OverwrittenRecords entries_records() {
  OverwrittenRecords records{{2}, {}};
  for (std::uint32_t k = 1; k <= kEntries; ++k) records.persons.push_back(k);
  return records;
}

void run(benchmark::State& state, const std::function<std::error_code(OpenDatabase&)>& change,
         const OverwrittenRecords& records, bool journaled) {
  OpenDatabase db;
  fixture().open(db);
  const std::uint16_t pages = db.header_count;
  for (auto _ : state) {
    const std::error_code error =
        journaled ? change_in_place(db, records, [&] { return change(db); }) : change(db);
    if (error) state.SkipWithError(error.message().c_str());
  }
  // The pages added go again, so that every run starts from one page.
  (void)db.header_file.truncate(std::uint64_t{pages} * 495);
}

void BM_AddWithoutJournal(benchmark::State& state) {
  run(state, add_page, {}, false);
}
void BM_AddWithJournal(benchmark::State& state) {
  run(state, add_page, {}, true);
}
void BM_SaveEntriesWithoutJournal(benchmark::State& state) {
  run(state, save_entries, entries_records(), false);
}
void BM_SaveEntriesWithJournal(benchmark::State& state) {
  run(state, save_entries, entries_records(), true);
}

// Enough rounds for a steady figure, few enough that the pages added stay
// far below the 65,535 a header file holds.
BENCHMARK(BM_AddWithoutJournal)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_AddWithJournal)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_SaveEntriesWithoutJournal)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_SaveEntriesWithJournal)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
