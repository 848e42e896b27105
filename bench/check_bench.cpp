// The check of the largest database (65,534 pages of 24 entries) beside
// reading both of its files once.

#include <benchmark/benchmark.h>

#include "cli/database_check.h"
#include "generated_database.h"
#include "store/database_file.h"

namespace {

const GeneratedDatabase& database() {
  static const GeneratedDatabase generated("check_bench");
  return generated;
}

void BM_ReadBothFiles(benchmark::State& state) {
  const std::string directory = database().directory().string();
  for (auto _ : state) {
    read_whole(header_file_path(directory));
    read_whole(person_file_path(directory));
  }
}
BENCHMARK(BM_ReadBothFiles)->Unit(benchmark::kMillisecond);

// The check shares its work among threads: the time that counts is the
// time on the clock.
void BM_CheckDatabase(benchmark::State& state) {
  const std::string directory = database().directory().string();
  for (auto _ : state) {
    const DatabaseCheck check = check_database(directory);
    benchmark::DoNotOptimize(check.findings.size());
    state.counters["findings"] = static_cast<double>(check.findings.size());
  }
}
BENCHMARK(BM_CheckDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
