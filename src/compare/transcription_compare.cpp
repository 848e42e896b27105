#include "compare/transcription_compare.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <unordered_map>

#include "compare/field_tally.h"
#include "compare/page_identity.h"
#include "compare/sequence_alignment.h"
#include "report/pieces_in_order.h"

namespace {
// Steps compared by one worker at a time: enough to outweigh starting it,
// few enough that the differences waiting their turn stay small.
constexpr std::size_t kStepsAPiece = 512;

// Twins left alone on both sides because a mistyped field put one of
// them elsewhere in census order: A's page i is paired with B's
// moved_to[i] when they are at most one field apart.
std::vector<std::size_t> pair_moved_pages(const std::vector<AlignedPair>& steps,
                                          const std::vector<PageIdentity>& pages_a,
                                          const std::vector<PageIdentity>& pages_b) {
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> alone_b;
  for (const AlignedPair& step : steps) {
    if (step.a != kUnpaired) continue;
    for (std::uint64_t key : near_keys(pages_b[step.b])) alone_b[key].push_back(step.b);
  }
  std::vector<std::size_t> moved_to(pages_a.size(), kUnpaired);
  std::vector<bool> taken(pages_b.size());
  for (const AlignedPair& step : steps) {
    if (step.b != kUnpaired) continue;
    double best = 0;
    for (std::uint64_t key : near_keys(pages_a[step.a])) {
      const auto near = alone_b.find(key);
      if (near == alone_b.end()) continue;
      for (std::size_t j : near->second) {
        const double score = taken[j] ? 0 : page_score(pages_a[step.a], pages_b[j]);
        if (score > best) best = score, moved_to[step.a] = j;
      }
    }
    if (moved_to[step.a] != kUnpaired) taken[moved_to[step.a]] = true;
  }
  return moved_to;
}

// The aligned pages with the twins found out of order paired too, in A's
// order; a B page so paired is not also alone.
std::vector<PageStep> page_steps(const std::vector<PageIdentity>& pages_a,
                                 const std::vector<PageIdentity>& pages_b) {
  const std::vector<AlignedPair> aligned = align_sequences({
      pages_a.size(),
      pages_b.size(),
      [&](std::size_t i) { return pages_a[i].key; },
      [&](std::size_t j) { return pages_b[j].key; },
      [&](std::size_t i, std::size_t j) { return page_score(pages_a[i], pages_b[j]); },
      kNearPages,
  });
  const std::vector<std::size_t> moved_to = pair_moved_pages(aligned, pages_a, pages_b);
  std::vector<bool> taken(pages_b.size());
  for (std::size_t j : moved_to) {
    if (j != kUnpaired) taken[j] = true;
  }
  std::vector<PageStep> steps;
  for (const AlignedPair& step : aligned) {
    if (step.a != kUnpaired && step.b != kUnpaired) {
      steps.push_back({&pages_a[step.a], &pages_b[step.b]});
    } else if (step.a != kUnpaired) {
      const std::size_t j = moved_to[step.a];
      steps.push_back({&pages_a[step.a], j == kUnpaired ? nullptr : &pages_b[j]});
    } else if (!taken[step.b]) {
      steps.push_back({nullptr, &pages_b[step.b]});
    }
  }
  return steps;
}
}  // namespace

namespace {
// The runs of pages at the same places on both sides, up to the shorter
// side's end, each identified and, where all its pairs are near, compared,
// on workers; the longer side's remaining pages identified meanwhile.
std::vector<std::optional<ComparedSteps>> read_side_by_side(const ExportDatabase& a,
                                                            const ExportDatabase& b,
                                                            std::span<const CensusPageRef> refs_a,
                                                            std::span<const CensusPageRef> refs_b,
                                                            AlignedTranscriptions& aligned) {
  const std::size_t common = std::min(refs_a.size(), refs_b.size());
  const std::size_t runs = (common + kStepsAPiece - 1) / kStepsAPiece;
  std::vector<std::optional<ComparedSteps>> compared(runs);
  std::vector<CensusPass> passes_a(runs + 1), passes_b(runs + 1);
  std::atomic<std::size_t> next_run = 0;
  const auto work = [&] {
    for (std::size_t r; (r = next_run++) < runs;) {
      const std::size_t first = r * kStepsAPiece;
      const std::size_t size = std::min(kStepsAPiece, common - first);
      const SideBySidePages run{refs_a.subspan(first, size), refs_b.subspan(first, size),
                                std::span(aligned.pages_a).subspan(first, size),
                                std::span(aligned.pages_b).subspan(first, size), first};
      compared[r] = identify_and_compare(a, b, run, passes_a[r], passes_b[r]);
    }
  };
  std::vector<std::future<void>> workers;
  for (std::size_t w = 0; w < report_workers(); ++w)
    workers.push_back(std::async(std::launch::async, work));
  identify_pages(a, refs_a.subspan(common), std::span(aligned.pages_a).subspan(common),
                 passes_a[runs]);
  identify_pages(b, refs_b.subspan(common), std::span(aligned.pages_b).subspan(common),
                 passes_b[runs]);
  for (auto& w : workers) w.get();
  for (const CensusPass& p : passes_a) aligned.pass_a.add(p);
  for (const CensusPass& p : passes_b) aligned.pass_b.add(p);
  return compared;
}

// Whether the steps from `first` on, as many as the run compared, are
// its pages paired in order, as a run read side by side assumed.
bool pairs_in_order(const AlignedTranscriptions& aligned, std::size_t first, std::size_t size) {
  if (aligned.steps.size() < first + size) return false;
  for (std::size_t k = first; k < first + size; ++k) {
    if (aligned.steps[k].a != &aligned.pages_a[k] || aligned.steps[k].b != &aligned.pages_b[k])
      return false;
  }
  return true;
}
}  // namespace

void align_transcriptions(const ExportDatabase& a, const ExportDatabase& b,
                          AlignedTranscriptions& aligned) {
  aligned.pass_a = {};
  aligned.pass_b = {};
  auto order_b = std::async(std::launch::async, [&] { return census_order(b, 0, aligned.pass_b); });
  const std::vector<CensusPageRef> refs_a = census_order(a, 0, aligned.pass_a);
  const std::vector<CensusPageRef> refs_b = order_b.get();
  // Where they stay: the steps and the compared runs point into them.
  aligned.pages_a = std::vector<PageIdentity>(refs_a.size());
  aligned.pages_b = std::vector<PageIdentity>(refs_b.size());
  std::vector<std::optional<ComparedSteps>> compared =
      read_side_by_side(a, b, refs_a, refs_b, aligned);
  aligned.steps = page_steps(aligned.pages_a, aligned.pages_b);
  // The alignment takes the near pairs from the start as they come: the
  // runs compared side by side before the first that was not are steps
  // already compared, whole pieces of them.
  aligned.compared.clear();
  for (std::optional<ComparedSteps>& run : compared) {
    const std::size_t first = aligned.compared.size() * kStepsAPiece;
    if (!run || !pairs_in_order(aligned, first, run->plans.size())) break;
    if (run->plans.size() != std::min(kStepsAPiece, aligned.steps.size() - first)) break;
    aligned.compared.push_back(std::move(*run));
  }
}

void compare_steps_in_order(const ExportDatabase& a, const ExportDatabase& b,
                            AlignedTranscriptions& aligned,
                            const std::function<void(ComparedSteps&&)>& done) {
  const std::span<const PageStep> steps = aligned.steps;
  std::size_t next = 0;
  for (ComparedSteps& run : aligned.compared) {
    next += run.plans.size();
    done(std::move(run));
  }
  aligned.compared.clear();
  // The other runs are compared on workers, a few ahead of the one handed on.
  std::deque<std::future<ComparedSteps>> ahead;
  const std::size_t most_ahead = 2 * report_workers();
  while (next < steps.size() || !ahead.empty()) {
    while (next < steps.size() && ahead.size() < most_ahead) {
      const std::span<const PageStep> piece =
          steps.subspan(next, std::min(kStepsAPiece, steps.size() - next));
      ahead.push_back(std::async(std::launch::async, [&a, &b, piece, next] {
        return compare_page_steps(a, b, piece, next);
      }));
      next += piece.size();
    }
    ComparedSteps found = ahead.front().get();
    ahead.pop_front();
    done(std::move(found));
  }
}

CompareSummary compare_transcriptions(const ExportDatabase& a, const ExportDatabase& b,
                                      const DifferenceSink& sink) {
  AlignedTranscriptions aligned;
  align_transcriptions(a, b, aligned);
  CompareSummary summary = field_tally().empty_summary();
  summary.pages_without_year_a = aligned.pass_a.pages_without_year;
  summary.pages_without_year_b = aligned.pass_b.pages_without_year;
  compare_steps_in_order(a, b, aligned, [&](ComparedSteps&& found) {
    for (const KeptDifference& d : found.differences) sink(d.told());
    add_counts(summary, found.counts);
  });
  return summary;
}
