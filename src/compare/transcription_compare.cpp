#include "compare/transcription_compare.h"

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

void align_transcriptions(const ExportDatabase& a, const ExportDatabase& b,
                          AlignedTranscriptions& aligned) {
  auto identities_b =
      std::async(std::launch::async, [&] { return page_identities(b, aligned.pass_b); });
  aligned.pages_a = page_identities(a, aligned.pass_a);
  aligned.pages_b = identities_b.get();
  aligned.steps = page_steps(aligned.pages_a, aligned.pages_b);
}

void compare_steps_in_order(const ExportDatabase& a, const ExportDatabase& b,
                            std::span<const PageStep> steps,
                            const std::function<void(ComparedSteps&&)>& done) {
  // The runs are compared on workers, a few ahead of the one handed on.
  std::deque<std::future<ComparedSteps>> ahead;
  const std::size_t most_ahead = 2 * report_workers();
  std::size_t next = 0;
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
  compare_steps_in_order(a, b, aligned.steps, [&](ComparedSteps&& found) {
    for (const KeptDifference& d : found.differences) sink(d.told());
    add_counts(summary, found.counts);
  });
  return summary;
}
