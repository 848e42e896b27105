// Reading a links file of many judged pairs, as an export with its links
// or the first F6 of a folder does: each line a verdict on two entries of
// successive censuses, in the order the user judged them, some judged
// twice.

#include <benchmark/benchmark.h>

#include <string>

#include "link/kept_links.h"

namespace {
LinkCitation citation(int year, std::size_t n) {
  return {year,
          "IL",
          "Adams",
          "Lima " + std::to_string(n / 500),
          std::to_string(n / 24 + 1),
          n % 24 + 1,
          "SURNAME" + std::to_string(n % 7919),
          "GIVEN" + std::to_string(n)};
}

// `pairs` verdicts and a second verdict on every tenth pair.
std::string links_text(std::size_t pairs) {
  KeptLinks links;
  for (std::size_t n = 0; n < pairs; ++n) {
    links.judge(LinkVerdict::accepted, citation(1870, n), citation(1880, n));
  }
  std::string text = links_file_text(links);
  for (std::size_t n = 0; n < pairs; n += 10) {
    KeptLinks again;
    again.judge(LinkVerdict::rejected, citation(1880, n), citation(1870, n));
    const std::string line = links_file_text(again);
    text += line.substr(line.find('\n') + 1);
  }
  return text;
}

void BM_ParseLinksFile(benchmark::State& state) {
  const std::string text = links_text(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::string problem;
    benchmark::DoNotOptimize(parse_links_file(text, problem));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseLinksFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace
