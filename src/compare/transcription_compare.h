#pragma once

#include <functional>

#include "compare/difference.h"
#include "compare/page_pair_compare.h"
#include "export/census_pages.h"

using DifferenceSink = std::function<void(const Difference&)>;

// Compares two transcriptions of the same census pages, A and B, reading
// both and writing neither. Their pages are paired in census order by
// aligning the two sequences on the pages' identities, so that a page only
// one has is one difference and a page that differs in a field or two still
// pairs with its twin; the entries of paired pages are aligned the same way
// on their fields. Every difference goes to `sink` in census order, the
// page's header fields before its entries; padding, case the form sets
// anyway and a ditto read as the surname it repeats are no difference.
CompareSummary compare_transcriptions(const ExportDatabase& a, const ExportDatabase& b,
                                      const DifferenceSink& sink);

// What both comparing and arbitrating read first: the pages of each side
// and how they align, in census order. The steps point into the pages:
// the whole must not be copied.
struct AlignedTranscriptions {
  AlignedTranscriptions() = default;
  AlignedTranscriptions(const AlignedTranscriptions&) = delete;
  AlignedTranscriptions& operator=(const AlignedTranscriptions&) = delete;

  std::vector<PageIdentity> pages_a, pages_b;
  std::vector<PageStep> steps;
  CensusPass pass_a, pass_b;
  // The first runs of steps, compared while the pages were read (where
  // the two sides run along together from the start).
  std::vector<ComparedSteps> compared;
};

void align_transcriptions(const ExportDatabase& a, const ExportDatabase& b,
                          AlignedTranscriptions& aligned);

// Compares every step, runs of them on workers, and hands each run's
// findings to `done` in the order of the steps, the runs compared while
// aligning first (taking them from `aligned`).
void compare_steps_in_order(const ExportDatabase& a, const ExportDatabase& b,
                            AlignedTranscriptions& aligned,
                            const std::function<void(ComparedSteps&&)>& done);
