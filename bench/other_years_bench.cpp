// F6 in the entry form on a data folder of simulated censuses of 1850 to
// 1920: the first F6 reads every database and proposes the links; each F6
// after it, while no database changed, only looks whether one did and
// gathers the entry's links; after a database was opened, which rewrites
// its scratch header, it reads the folder again but proposes nothing anew.
// Each beside reading the folder's entries.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "census_simulation.h"
#include "link/folder_entries.h"
#include "link/folder_links.h"
#include "scratch_folder.h"

namespace {
namespace fs = std::filesystem;

constexpr int kHouseholds = 1000;

// The simulated data folder, made once for the run.
const std::string& data_folder() {
  static const struct Folder {
    Folder() {
      SimulationOptions options;
      options.households = kHouseholds;
      simulate_censuses(path, options);
    }
    ScratchFolder root{"other_years_bench"};
    std::string path = root.path().string();
  } folder;
  return folder.path;
}

void BM_ReadFolderEntries(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(read_folder_entries(data_folder()));
}
BENCHMARK(BM_ReadFolderEntries)->Unit(benchmark::kMillisecond);

void BM_FirstOtherYears(benchmark::State& state) {
  for (auto _ : state) {
    FolderLinks links;
    links.refresh(data_folder());
    benchmark::DoNotOptimize(links.other_years(0, KeptLinks{}));
  }
}
BENCHMARK(BM_FirstOtherYears)->Unit(benchmark::kMillisecond);

void BM_OtherYearsAgain(benchmark::State& state) {
  FolderLinks links;
  links.refresh(data_folder());
  std::size_t entry = 0;
  for (auto _ : state) {
    links.refresh(data_folder());
    benchmark::DoNotOptimize(links.other_years(entry, KeptLinks{}));
    entry = (entry + 97) % links.read().entries.size();
  }
  state.counters["entries"] = static_cast<double>(links.read().entries.size());
}
BENCHMARK(BM_OtherYearsAgain)->Unit(benchmark::kMillisecond);

// Opening a database rewrites its scratch header: the folder is read again,
// and its links are not proposed again.
void BM_OtherYearsAfterAnOpen(benchmark::State& state) {
  FolderLinks links;
  links.refresh(data_folder());
  const fs::path header = fs::path(data_folder()) / links.read().databases.front() / "rol$head.dta";
  for (auto _ : state) {
    fs::last_write_time(header, fs::file_time_type::clock::now());
    links.refresh(data_folder());
    benchmark::DoNotOptimize(links.other_years(0, KeptLinks{}));
  }
}
BENCHMARK(BM_OtherYearsAfterAnOpen)->Unit(benchmark::kMillisecond);
}  // namespace
