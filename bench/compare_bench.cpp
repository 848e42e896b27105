// Comparing two transcriptions of the largest database (65,534 pages of 24
// entries) that differ in about one field in a hundred, beside reading both
// databases once.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compare/transcription_compare.h"
#include "export/census_pages.h"
#include "generated_database.h"
#include "store/database_file.h"
#include "store/person_layout.h"

namespace {
namespace fs = std::filesystem;

// B: A's files, with one field of every fourth entry changed: a letter of
// the given names, or of one of the year's columns, in turn.
struct Pair {
  Pair() {
    b = a.root() / "B";
    fs::create_directories(b);
    fs::copy_file(header_file_path(a.directory().string()), header_file_path(b.string()));
    std::ifstream in(person_file_path(a.directory().string()), std::ios::binary);
    std::vector<char> persons((std::istreambuf_iterator<char>(in)), {});
    for (std::size_t record = 0; record * kPersonRecordSize < persons.size(); record += 4) {
      char* first = persons.data() + record * kPersonRecordSize;
      const std::size_t offset =
          record % 8 == 0 ? kPersonOtherNames.offset : kPersonDetails.offset + record % 24;
      if (first[offset] != '\0') first[offset] = first[offset] == 'Q' ? 'R' : 'Q';
    }
    std::ofstream(person_file_path(b.string()), std::ios::binary)
        .write(persons.data(), static_cast<std::streamsize>(persons.size()));
  }

  GeneratedDatabase a{"compare_bench"};
  fs::path b;
};

const Pair& pair() {
  static const Pair p;
  return p;
}

void BM_ReadBothDatabases(benchmark::State& state) {
  for (auto _ : state) {
    for (const fs::path& d : {pair().a.directory(), pair().b}) {
      read_whole(header_file_path(d.string()));
      read_whole(person_file_path(d.string()));
    }
  }
}
BENCHMARK(BM_ReadBothDatabases)->Unit(benchmark::kMillisecond);

// Opens both databases of the pair, or says why the measurement is skipped.
bool open_pair(benchmark::State& state, ExportDatabase& a, ExportDatabase& b) {
  std::error_code error;
  if (open_export_database(pair().a.directory().string(), a, error) &&
      open_export_database(pair().b.string(), b, error))
    return true;
  state.SkipWithError("cannot open the databases");
  return false;
}

void BM_CompareTwoTranscriptions(benchmark::State& state) {
  for (auto _ : state) {
    ExportDatabase a, b;
    if (!open_pair(state, a, b)) return;
    std::uint64_t differences = 0;
    const CompareSummary summary =
        compare_transcriptions(a, b, [&](const Difference&) { ++differences; });
    // A label, not counters: the CSV output wants every run to give the
    // same counters, and the read gives none.
    state.SetLabel(std::to_string(differences) + " differences, " +
                   std::to_string(summary.pages_paired) + " pages paired");
  }
}
BENCHMARK(BM_CompareTwoTranscriptions)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of the comparison that sorts both sides' pages into census
// order before any is read, the databases open as the comparison has them.
void BM_CensusOrderOfBoth(benchmark::State& state) {
  ExportDatabase a, b;
  if (!open_pair(state, a, b)) return;
  for (auto _ : state) {
    CensusPass pass;
    benchmark::DoNotOptimize(census_order(a, 0, pass).size() + census_order(b, 0, pass).size());
  }
}
BENCHMARK(BM_CensusOrderOfBoth)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
