// The check of the largest database (65,534 pages) beside reading both of
// its files once.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "cli/database_check.h"
#include "cli/run_command.h"
#include "cli/verbs.h"
#include "generated_database.h"
#include "store/database_file.h"

namespace {

const GeneratedDatabase& database() {
  static const GeneratedDatabase generated("check_bench");
  return generated;
}

// Made only when its benchmark runs: it takes as much room again.
const GeneratedDatabase& damaged_database() {
  static const GeneratedDatabase generated("check_bench_damaged", LargeDatabaseKind::damaged);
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
// time on the clock. Its findings are handed on as they are found, as to
// the verb, here only counted, and their number is the run's label: a
// counter would have to be given by every run of the program for its CSV.
void check(benchmark::State& state, const GeneratedDatabase& database) {
  const std::string directory = database.directory().string();
  for (auto _ : state) {
    std::size_t findings = 0;
    std::string failure;
    if (!check_database(
            directory, [&](const Finding&) { ++findings; }, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    state.SetLabel(std::to_string(findings) + " findings");
  }
}

void BM_CheckDatabase(benchmark::State& state) {
  check(state, database());
}
BENCHMARK(BM_CheckDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same pages, each household page naming 23 records it never shows:
// the findings' way, from the check to the sink, 23 for each such page.
void BM_CheckDamagedDatabase(benchmark::State& state) {
  check(state, damaged_database());
}
BENCHMARK(BM_CheckDamagedDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes the verb's output and keeps none of it.
class Discarded : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The verb as a user runs it, its lines written to an output that takes
// them as /dev/null does.
void BM_CheckVerb(benchmark::State& state) {
  const ParsedCommand check =
      parse_command_line(verbs(), {"check", database().directory().string()});
  Discarded discarded;
  std::ostream out(&discarded);
  VerbContext context{out, out, nullptr};
  for (auto _ : state) benchmark::DoNotOptimize(run_command(verbs(), check, context));
}
BENCHMARK(BM_CheckVerb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
