// The check of the largest database (65,534 pages of 24 entries) beside
// reading both of its files once.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "cli/database_check.h"
#include "large_database.h"
#include "store/database_file.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  Fixture() { make_large_database(directory.string()); }
  ~Fixture() { fs::remove_all(root); }

  fs::path root = fs::temp_directory_path() / ("rolvane_check_bench_" + std::to_string(::getpid()));
  fs::path directory = [this] {
    fs::create_directories(root / "DATA");
    return root / "DATA";
  }();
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

void BM_ReadBothFiles(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    read_whole(header_file_path(f.directory.string()));
    read_whole(person_file_path(f.directory.string()));
  }
}
BENCHMARK(BM_ReadBothFiles)->Unit(benchmark::kMillisecond);

void BM_CheckDatabase(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    const DatabaseCheck check = check_database(f.directory.string());
    benchmark::DoNotOptimize(check.findings.data());
    state.counters["findings"] = static_cast<double>(check.findings.size());
  }
}
BENCHMARK(BM_CheckDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
