// Linking two databases of successive census years (1870 and 1880, as the
// census simulation writes them, every page full) of 1,024 to 65,534 pages
// of 24 entries, beside reading both databases once: the time, and the
// peak memory of the linking against the databases' size on disk.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "census_simulation.h"
#include "generated_database.h"
#include "link/link_databases.h"
#include "link/linker.h"
#include "scratch_folder.h"
#include "store/database_file.h"

namespace {
namespace fs = std::filesystem;

// What a run in a process of its own reports: how long its pass took is
// the benchmark's; its peak memory is its own, not the benchmark's.
struct ChildRun {
  std::uint64_t made = 0;  // what the work counted
  double peak_bytes = 0;
};

// Runs `work` in a child process and waits for it.
template <typename Work>
ChildRun in_child(Work work) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_ends[0]);
    const std::uint64_t made = work();
    const bool told = ::write(pipe_ends[1], &made, sizeof made) == sizeof made;
    ::_exit(told ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  ChildRun run;
  const bool heard = ::read(pipe_ends[0], &run.made, sizeof run.made) == sizeof run.made;
  ::close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the child process failed");
  run.peak_bytes = static_cast<double>(usage.ru_maxrss) * 1024;  // kilobytes
  return run;
}

// The databases of 1870 and 1880 of `pages` pages each, made once, in a
// process of their own so that the simulation's memory is not the
// benchmark's.
class LargePair {
 public:
  explicit LargePair(int pages) : root_("link_scale_" + std::to_string(pages)) {
    in_child([&] {
      SimulationOptions options;
      // About four households of 1850 fill a page of 1870 and of 1880.
      options.households = pages * 4;
      options.seed = 1870;
      options.years = {1870, 1880};
      options.full_pages = pages;
      return static_cast<std::uint64_t>(
          simulate_censuses(root_.path().string(), options).years.size());
    });
  }
  std::vector<std::string> directories() const {
    return {(root_ / "C1870").string(), (root_ / "C1880").string()};
  }
  double bytes_on_disk() const {
    double bytes = 0;
    for (const std::string& d : directories()) {
      bytes += static_cast<double>(fs::file_size(header_file_path(d)) +
                                   fs::file_size(person_file_path(d)));
    }
    return bytes;
  }

 private:
  ScratchFolder root_;
};

const LargePair& pair_of(int pages) {
  static std::map<int, std::unique_ptr<LargePair>> made;
  std::unique_ptr<LargePair>& pair = made[pages];
  if (!pair) pair = std::make_unique<LargePair>(pages);
  return *pair;
}

void BM_ReadTwoDatabases(benchmark::State& state) {
  const LargePair& pair = pair_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const std::string& d : pair.directories()) {
      read_whole(header_file_path(d));
      read_whole(person_file_path(d));
    }
  }
}

// Reads the entries of both, then proposes the links, as
// the link verb does; its threads share the work, so the time on the clock counts.
void BM_LinkTwoDatabases(benchmark::State& state) {
  const LargePair& pair = pair_of(static_cast<int>(state.range(0)));
  ChildRun run;
  std::uint64_t entries = 0;
  for (auto _ : state) {
    run = in_child([&] {
      LinkPeople people;
      if (read_link_databases(pair.directories(), people)) return std::uint64_t{0};
      const std::vector<LinkProposal> proposals = propose_links(people);
      return static_cast<std::uint64_t>(people.people.size()) << 32 | proposals.size();
    });
    entries = run.made >> 32;
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["proposals"] = static_cast<double>(run.made & 0xffffffffu);
  state.counters["peak_MB"] = run.peak_bytes / 1e6;
  state.counters["peak_to_disk"] = run.peak_bytes / pair.bytes_on_disk();
}

// Sizes four times apart, to the largest a header file holds.
void sizes(benchmark::internal::Benchmark* b) {
  for (int pages : {1024, 4096, 16384, 65534}) b->Arg(pages);
}
BENCHMARK(BM_ReadTwoDatabases)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkTwoDatabases)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
