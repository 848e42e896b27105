// The search over a database of 65,534 pages of 24 entries, each
// measurement beside the plain file work it cannot do without.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "large_database.h"
#include "report/pieces_in_order.h"
#include "schedules/schedule_pages.h"
#include "scratch_folder.h"
#include "search/header_scan.h"
#include "search/person_index.h"
#include "search/prepared_criteria.h"
#include "search/result_order.h"
#include "search/search_report.h"
#include "search/split_database.h"
#include "store/database_file.h"
#include "store/open_database.h"
#include "store/reading_view.h"
#include "support/pass_through_file_system.h"
#include "synced_copy.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  Fixture() {
    make_large_database(directory.string());
    db.header_file = open_database_file(header_file_path(directory.string())).file;
    db.person_file = open_database_file(person_file_path(directory.string())).file;
    count_records_and_clear_scratch_header(db);
    for (std::uint32_t n = 2; n <= db.header_count; ++n)
      all_pages.push_back(static_cast<std::uint16_t>(n));
  }

  ScratchFolder root{"search_bench"};
  fs::path directory = [this] {
    fs::create_directories(root / "DATA");
    return root / "DATA";
  }();
  OpenDatabase db;
  std::vector<std::uint16_t> all_pages;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Reads a file from start to end in blocks of a megabyte.
void read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> block(1 << 20);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    benchmark::DoNotOptimize(block.data());
  }
}

void write_bytes(const fs::path& path, std::uintmax_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::vector<char> block(1 << 20, 'x');
  for (std::uintmax_t left = size; left > 0;) {
    const auto n = std::min<std::uintmax_t>(left, block.size());
    out.write(block.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

SearchCriteria soundex_criteria() {
  SearchCriteria c = blank_criteria();
  std::memcpy(c.surname, "SMYTH", 5);
  c.soundex_wanted[0] = 'Y';
  return c;
}

void BM_ReadBothFiles(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    read_whole(header_file_path(f.directory.string()));
    read_whole(person_file_path(f.directory.string()));
  }
}
BENCHMARK(BM_ReadBothFiles)->Unit(benchmark::kMillisecond);

void BM_ScanBySoundex(benchmark::State& state) {
  Fixture& f = fixture();
  const PreparedCriteria criteria = prepare_criteria(soundex_criteria());
  for (auto _ : state) {
    auto results = scan_headers(f.db, criteria);
    benchmark::DoNotOptimize(results.data());
    state.counters["found"] = static_cast<double>(results.size());
  }
}
BENCHMARK(BM_ScanBySoundex)->Unit(benchmark::kMillisecond);

void BM_ReadHeaderFile(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) read_whole(header_file_path(f.directory.string()));
}
BENCHMARK(BM_ReadHeaderFile)->Unit(benchmark::kMillisecond);

void BM_SortAllPages(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    std::vector<std::uint16_t> results = f.all_pages;
    sort_results(f.db.header_file, results);
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK(BM_SortAllPages)->Unit(benchmark::kMillisecond);

// The report of every page, sorted; the baseline writes as many bytes.
std::uintmax_t report_size = 0;

void BM_SearchReportOfAllPages(benchmark::State& state) {
  Fixture& f = fixture();
  std::vector<std::uint16_t> results = f.all_pages;
  sort_results(f.db.header_file, results);
  const auto positions = result_positions(results, f.db.header_count);
  const fs::path path = f.root / "report.txt";
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    print_search_report(out, f.db, results, positions);
  }
  report_size = fs::file_size(path);
  state.counters["bytes"] = static_cast<double>(report_size);
}
BENCHMARK(BM_SearchReportOfAllPages)->Unit(benchmark::kMillisecond);

// The part of the report that is the search's own: the entries collected,
// sorted and written as the index, without the pages' transcriptions.
void BM_PersonIndexOfAllPages(benchmark::State& state) {
  Fixture& f = fixture();
  std::vector<std::uint16_t> results = f.all_pages;
  sort_results(f.db.header_file, results);
  const auto positions = result_positions(results, f.db.header_count);
  for (auto _ : state) {
    const ReadingView headers(f.db.header_file);
    const ReadingView persons(f.db.person_file);
    std::ofstream out(f.root / "index.txt", std::ios::binary | std::ios::trunc);
    write_person_index(out, sorted_index(f.db, results, report_workers()), positions);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(f.root / "index.txt"));
}
BENCHMARK(BM_PersonIndexOfAllPages)->Unit(benchmark::kMillisecond);

// The index cannot be made without reading the header and the entries of
// every found page, here every record of both files: its baseline reads
// them once and writes as many bytes as the index.
void BM_ReadBothFilesAndWriteIndexSize(benchmark::State& state) {
  Fixture& f = fixture();
  const auto size = fs::file_size(f.root / "index.txt");
  for (auto _ : state) {
    read_whole(header_file_path(f.directory.string()));
    read_whole(person_file_path(f.directory.string()));
    write_bytes(f.root / "plain.txt", size);
  }
}
BENCHMARK(BM_ReadBothFilesAndWriteIndexSize)->Unit(benchmark::kMillisecond);

void BM_WriteFileOfReportSize(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) write_bytes(f.root / "plain.txt", report_size);
}
BENCHMARK(BM_WriteFileOfReportSize)->Unit(benchmark::kMillisecond);

void split_all_pages(benchmark::State& state, FileSystem& system) {
  Fixture& f = fixture();
  std::vector<std::uint16_t> results = f.all_pages;
  sort_results(f.db.header_file, results);
  std::error_code error;
  const DatabaseDirectory root = DatabaseDirectory::open(f.root.path().string(), error);
  for (auto _ : state) {
    fs::remove_all(f.root / "SPLIT");
    const MadeDirectory made = make_database_directory("split", root, system);
    benchmark::DoNotOptimize(write_split_database(system, f.db, results, root, made));
  }
}

void BM_SplitAllPages(benchmark::State& state) {
  split_all_pages(state, real_file_system());
}
BENCHMARK(BM_SplitAllPages)->Unit(benchmark::kMillisecond);

// The system's file system without the forcing to disk: what the split
// costs beside a plain copy of both files.
class UnsyncedFileSystem final : public PassThroughFileSystem {
 public:
  std::error_code sync(RecordFile&) override { return {}; }
  std::error_code sync_directory(const DatabaseDirectory&) override { return {}; }
};

void BM_SplitAllPagesUnsynced(benchmark::State& state) {
  UnsyncedFileSystem unsynced;
  split_all_pages(state, unsynced);
}
BENCHMARK(BM_SplitAllPagesUnsynced)->Unit(benchmark::kMillisecond);

// Copies both files of the database into a new directory with `copy`.
template <typename Copy>
void copy_both_files(benchmark::State& state, Copy copy) {
  Fixture& f = fixture();
  for (auto _ : state) {
    const fs::path out = f.root / "COPY";
    fs::remove_all(out);
    fs::create_directory(out);
    copy(header_file_path(f.directory.string()), (out / kHeaderFileName).string());
    copy(person_file_path(f.directory.string()), (out / kPersonFileName).string());
  }
}

void BM_CopyBothFiles(benchmark::State& state) {
  copy_both_files(state,
                  [](const std::string& from, const std::string& to) { fs::copy_file(from, to); });
}
BENCHMARK(BM_CopyBothFiles)->Unit(benchmark::kMillisecond);

// The split forces the new database to the disk before it reports success:
// so does this copy.
void BM_CopyBothFilesSynced(benchmark::State& state) {
  copy_both_files(state, copy_synced);
}
BENCHMARK(BM_CopyBothFilesSynced)->Unit(benchmark::kMillisecond);

// The same copy through the program's own memory, as any copy that changes
// the records on the way must make it.
void BM_CopyBothFilesThroughMemory(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    for (const std::string& from :
         {header_file_path(f.directory.string()), person_file_path(f.directory.string())}) {
      std::ifstream in(from, std::ios::binary);
      std::ofstream out(f.root / "copy.dta", std::ios::binary | std::ios::trunc);
      std::vector<char> block(1 << 20);
      while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        out.write(block.data(), in.gcount());
      }
    }
  }
}
BENCHMARK(BM_CopyBothFilesThroughMemory)->Unit(benchmark::kMillisecond);

}  // namespace
