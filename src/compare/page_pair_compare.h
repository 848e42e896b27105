#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "compare/difference.h"
#include "compare/entry_fields.h"
#include "compare/page_identity.h"
#include "compare/sequence_alignment.h"
#include "export/census_pages.h"

// Where a difference lies, so that a choice between its values can be
// written back: its page step, the entries of the page it concerns (their
// places among the page's entries), and the header field or the entry's
// field.
struct DifferencePlace {
  std::size_t step = 0;
  std::size_t entry_a = kUnpaired, entry_b = kUnpaired;
  HeaderField header_field = HeaderField::notes;  // where entry_field is null
  const EntryField* entry_field = nullptr;        // a field of the year tables, which outlive it
};

// A difference kept until its turn to be told, its texts its own.
struct KeptDifference {
  Difference::Kind kind;
  const PageCitation* citation;
  std::size_t slot_a = 0, slot_b = 0;
  std::string_view field;  // a name of the year tables, which outlive it
  std::string value_a, value_b;
  DifferencePlace place;

  Difference told() const { return {kind, *citation, slot_a, slot_b, field, value_a, value_b}; }
};

// One step of the aligned pages: a page of each side paired, or a page of
// one side alone (the other null).
struct PageStep {
  const PageIdentity* a;
  const PageIdentity* b;
};

// How a page step's entries line up, in the order the new page of an
// arbitration takes them: A's entry a and B's entry b paired, or one side
// alone. `decided_by` is the difference that settles whether an entry alone
// is kept, or where a moved entry stands: at A's place, or at B's, where it
// is named a second time with `at_b` set.
struct EntryPlan {
  std::size_t a = kUnpaired, b = kUnpaired;
  std::size_t decided_by = kUnpaired;
  bool at_b = false;
};

struct PagePlan {
  PageStep step;
  std::vector<EntryPlan> entries;      // for a paired page
  std::size_t decided_by = kUnpaired;  // for a page alone
};

// What comparing a run of steps found, in their order, and its counts
// (fields as field_tally() lays them out); the plans' differences are
// counted from the first of the run.
struct ComparedSteps {
  std::vector<KeptDifference> differences;
  std::vector<PagePlan> plans;
  CompareSummary counts;
};

// Compares the steps, the first of which is step `first_step` of the whole
// comparison: a paired page's header fields, then its entries, aligned on
// their fields; a page alone is one difference. Reads only; threads may
// compare runs of steps of the same databases at once.
ComparedSteps compare_page_steps(const ExportDatabase& a, const ExportDatabase& b,
                                 std::span<const PageStep> steps, std::size_t first_step);

// A run of pages that stand at the same places in the census orders of
// both sides, and where their identities go; the first is step
// `first_step` of the comparison if the alignment pairs them as they come.
struct SideBySidePages {
  std::span<const CensusPageRef> refs_a, refs_b;  // as many
  std::span<PageIdentity> ids_a, ids_b;
  std::size_t first_step;
};

// Reads the run's pages, identifying each, and, when every pair of them is
// near (so that the alignment, which takes near pairs as they come from
// the start, pairs them so), compares them as those steps while both are
// at hand: what compare_page_steps would find for them. Otherwise answers
// nothing but the identities. The damage the reading finds is counted in
// the passes.
std::optional<ComparedSteps> identify_and_compare(const ExportDatabase& a, const ExportDatabase& b,
                                                  const SideBySidePages& run, CensusPass& pass_a,
                                                  CensusPass& pass_b);

// Calls `use` with the page `ref` names.
template <typename Use>
void with_page(const ExportDatabase& db, const CensusPageRef& ref, const Use& use) {
  CensusPass pass;
  visit_census_pages(
      db, std::span(&ref, 1),
      [&](const CensusPage& page) {
        use(page);
        return true;
      },
      pass);
}
