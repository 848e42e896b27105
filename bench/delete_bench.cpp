// Deleting a page of the largest database (65,534 pages of 24 entries)
// beside copying both of its files the way a rewrite must: in blocks,
// forced to the device, and put in place of the files they replace.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "large_database.h"
#include "scratch_folder.h"
#include "store/database_file.h"
#include "store/delete_page.h"
#include "store/file_system.h"
#include "store/open_database.h"
#include "synced_copy.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  Fixture() { make_large_database(directory.string()); }

  ScratchFolder root{"delete_bench"};
  fs::path directory = [this] {
    fs::create_directories(root / "DATA");
    return root / "DATA";
  }();
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Each round's copies replace the last round's by rename, as the delete's
// new files replace the database's: the rename frees the replaced files'
// page cache (about 120 ms for the person file), a cost the delete pays
// too and a baseline that removed its copies untimed would not.
void BM_CopyBothFiles(benchmark::State& state) {
  const Fixture& f = fixture();
  const std::string directory = f.directory.string();
  const std::string from[] = {header_file_path(directory), person_file_path(directory)};
  const std::string copy[] = {"copy.hd", "copy.pr"};
  for (int i = 0; i < 2; ++i) copy_synced(from[i], directory + "/" + copy[i]);
  std::error_code error;
  const DatabaseDirectory folder = DatabaseDirectory::open(directory, error);
  FileSystem& system = real_file_system();
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      copy_synced(from[i], directory + "/new." + copy[i]);
      if (system.rename(folder, "new." + copy[i], copy[i])) {
        state.SkipWithError("a copy could not replace the last one");
      }
    }
  }
  for (const std::string& name : copy) fs::remove(f.directory / name);
}
BENCHMARK(BM_CopyBothFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each round deletes a page from the middle: the database loses one page a
// round, a change too small to show.
void BM_DeletePage(benchmark::State& state) {
  const std::string directory = fixture().directory.string();
  for (auto _ : state) {
    state.PauseTiming();
    OpenDatabase db;
    std::error_code error;
    db.directory = DatabaseDirectory::open(directory, error);
    db.header_file = open_database_file(db.directory, kHeaderFileName, *db.fs).file;
    db.person_file = open_database_file(db.directory, kPersonFileName, *db.fs).file;
    count_records_and_clear_scratch_header(db);
    const auto page = static_cast<std::uint16_t>(db.header_count / 2);
    state.ResumeTiming();
    if (delete_page(db, page) != RewriteOutcome::replaced) {
      state.SkipWithError("the page was not deleted");
    }
  }
}
BENCHMARK(BM_DeletePage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
