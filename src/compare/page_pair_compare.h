#pragma once

#include <span>
#include <string>
#include <vector>

#include "compare/difference.h"
#include "compare/page_identity.h"
#include "export/census_pages.h"

// A difference kept until its turn to be told, its texts its own.
struct KeptDifference {
  Difference::Kind kind;
  const PageCitation* citation;
  std::size_t slot_a = 0, slot_b = 0;
  std::string_view field;  // a name of the year tables, which outlive it
  std::string value_a, value_b;

  Difference told() const { return {kind, *citation, slot_a, slot_b, field, value_a, value_b}; }
};

// One step of the aligned pages: a page of each side paired, or a page of
// one side alone (the other null).
struct PageStep {
  const PageIdentity* a;
  const PageIdentity* b;
};

// What comparing a run of steps found, in their order, and its counts
// (fields as field_tally() lays them out).
struct ComparedSteps {
  std::vector<KeptDifference> differences;
  CompareSummary counts;
};

// Compares the steps: a paired page's header fields, then its entries,
// aligned on their fields; a page alone is one difference. Reads only;
// threads may compare runs of steps of the same databases at once.
ComparedSteps compare_page_steps(const ExportDatabase& a, const ExportDatabase& b,
                                 std::span<const PageStep> steps);
