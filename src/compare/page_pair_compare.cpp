#include "compare/page_pair_compare.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>

#include "compare/compared_text.h"
#include "compare/entry_fields.h"
#include "compare/field_tally.h"
#include "compare/sequence_alignment.h"
#include "export/common_columns.h"
#include "store/person_layout.h"

namespace {
using enum Difference::Kind;

// One page's entries as compared: their fields and their surnames with
// the dittos read.
struct ComparedEntries {
  const CensusPage& page;
  ResolvedSurnames surnames{page.entries};

  const PersonBytes& person(std::size_t i) const { return *page.entries[i].bytes; }
  std::size_t slot(std::size_t i) const { return page.entries[i].slot; }
  std::string names(std::size_t i) const {
    std::string text(record_field(person(i), kPersonSurname));
    text += ", ";
    text += record_field(person(i), kPersonOtherNames);
    return text;
  }
};

// Entries whose transcribed bytes are the same, names read alike: every
// field agrees, which most entries of two careful transcriptions do, so
// they are known without reading field by field.
bool same_bytes(const ComparedEntries& a, std::size_t i, const ComparedEntries& b, std::size_t j) {
  const auto first = static_cast<std::ptrdiff_t>(kPersonSurname.offset);
  return std::equal(a.person(i).begin() + first, a.person(i).end(), b.person(j).begin() + first) &&
         a.surnames[i] == b.surnames[j];
}

// A field's bytes that are the same read the same: only a field whose
// bytes differ is read as text.
bool same_field(const ComparedEntries& a, std::size_t i, const ComparedEntries& b, std::size_t j,
                const EntryField& field) {
  if (field.surname) return a.surnames[i] == b.surnames[j];
  const auto first = static_cast<std::ptrdiff_t>(field.place.offset);
  const auto end = first + static_cast<std::ptrdiff_t>(field.place.size);
  if (std::equal(a.person(i).begin() + first, a.person(i).begin() + end,
                 b.person(j).begin() + first)) {
    return true;
  }
  NumberDigits da, db;
  return same_reading(entry_value(a.person(i), field, da), entry_value(b.person(j), field, db),
                      field.case_free);
}

// Headers whose fields' bytes are the same agree in every field, which
// most pages of two careful transcriptions do.
bool same_header_bytes(const HeaderRecord& a, const HeaderRecord& b) {
  constexpr std::size_t kFieldBytes = offsetof(HeaderRecord, notes) + sizeof(HeaderRecord::notes);
  return std::memcmp(&a, &b, kFieldBytes) == 0;
}

// How well two entries pair: twins 1, a field or two apart much less, and
// not at all when too much differs, or when both names differ and more.
// One field apart is near.
constexpr double kNearEntries = 0.25;
double entry_score(const ComparedEntries& a, std::size_t i, const ComparedEntries& b, std::size_t j,
                   const std::vector<EntryField>& fields) {
  if (same_bytes(a, i, b, j)) return 1;
  const std::size_t limit = 2 + fields.size() / 4;
  std::size_t apart = 0;
  bool named = false;
  for (const EntryField& field : fields) {
    if (!same_field(a, i, b, j, field)) {
      if (++apart > limit) return 0;
    } else if (field.is_name()) {
      named = true;
    }
  }
  if (apart == 0) return 1;
  if (!named && apart > 2) return 0;
  return 1.0 / static_cast<double>((1 + apart) * (1 + apart));
}

// A page copied out of its database's reading, to be compared with a page
// of the other read later.
struct HeldPage {
  std::uint16_t header_no;
  HeaderRecord header;
  const CensusYear* year;
  const YearColumns* columns;
  std::array<PersonBytes, kPersonSlotCount> people;
  std::array<CensusEntry, kPersonSlotCount> entries;
  std::size_t count;

  void hold(const CensusPage& page) {
    header_no = page.header_no;
    header = page.header;
    year = &page.year;
    columns = &page.columns;
    count = page.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      people[i] = *page.entries[i].bytes;
      entries[i] = {page.entries[i].record, page.entries[i].slot, &people[i]};
    }
  }

  CensusPage page() const {
    return {header_no, header, *year, *columns,
            std::span<const CensusEntry>(entries.data(), count)};
  }
};

class StepComparison {
 public:
  StepComparison(const ExportDatabase& a, const ExportDatabase& b) : a_(a), b_(b) {}

  // Identifies the run's pages as it reads them, B's and then A's, and
  // compares each pair while both are at hand, until a pair is not near.
  std::optional<ComparedSteps> side_by_side(const SideBySidePages& run, CensusPass& pass_a,
                                            CensusPass& pass_b) {
    const auto held = std::make_unique_for_overwrite<HeldPage[]>(run.refs_b.size());
    std::size_t n = 0;
    visit_census_pages(
        b_, run.refs_b,
        [&](const CensusPage& page) {
          held[n].hold(page);
          identify(page, run.ids_b[n++]);
          return true;
        },
        pass_b);
    bool near = true;
    n = 0;
    visit_census_pages(
        a_, run.refs_a,
        [&](const CensusPage& page) {
          const PageIdentity& a = run.ids_a[n];
          identify(page, run.ids_a[n]);
          near = near && page_score(a, run.ids_b[n]) >= kNearPages;
          if (near) {
            begin_step({&a, &run.ids_b[n]}, run.first_step + n);
            pages_paired(a, page, held[n].page());
          }
          ++n;
          return true;
        },
        pass_a);
    if (!near) return std::nullopt;
    count_all_agreed(same_headers_, &FieldTally::header_places);
    count_all_agreed(same_entries_, &FieldTally::entry_places);
    return std::move(found_);
  }

  // The paired pages are read in two passes, B's and then A's, each in the
  // steps' order: a pass asks for the pages ahead while it compares, where
  // reading page by page would wait for each.
  ComparedSteps run(std::span<const PageStep> steps, std::size_t first_step) {
    std::vector<CensusPageRef> refs_a, refs_b;
    std::vector<std::size_t> paired;  // the steps of the refs
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (!steps[k].a || !steps[k].b) continue;
      refs_a.push_back(steps[k].a->ref);
      refs_b.push_back(steps[k].b->ref);
      paired.push_back(k);
    }
    // Filled before it is read: a run's pages are megabytes, not zeroed first.
    const auto held = std::make_unique_for_overwrite<HeldPage[]>(refs_b.size());
    CensusPass pass;
    std::size_t n = 0;
    visit_census_pages(
        b_, refs_b,
        [&](const CensusPage& page) {
          held[n++].hold(page);
          return true;
        },
        pass);
    std::size_t next = 0;
    n = 0;
    visit_census_pages(
        a_, refs_a,
        [&](const CensusPage& page) {
          for (; next < paired[n]; ++next) page_alone(steps[next], first_step + next);
          begin_step(steps[next], first_step + next);
          pages_paired(*steps[next].a, page, held[n].page());
          ++next, ++n;
          return true;
        },
        pass);
    for (; next < steps.size(); ++next) page_alone(steps[next], first_step + next);
    count_all_agreed(same_headers_, &FieldTally::header_places);
    count_all_agreed(same_entries_, &FieldTally::entry_places);
    return std::move(found_);
  }

 private:
  // Answers the difference's number among the run's.
  std::size_t report(const Difference& d) {
    ++summary_.differences;
    found_.differences.push_back({d.kind, &d.citation, d.slot_a, d.slot_b, d.field,
                                  std::string(d.value_a), std::string(d.value_b), place_});
    return found_.differences.size() - 1;
  }

  void count(std::size_t place, bool agreed) { count(place, 1, agreed ? 1 : 0); }

  void count(std::size_t place, std::uint64_t compared, std::uint64_t agreed) {
    FieldAgreement& agreement = summary_.fields[place];
    agreement.compared += compared;
    agreement.agreed += agreed;
    summary_.fields_compared += compared;
    summary_.fields_agreed += agreed;
  }

  // Headers and entries whose bytes agree agree in every field: they are
  // counted by year once the run is compared, rather than field by field.
  void count_all_agreed(const std::vector<std::uint64_t>& by_year,
                        const std::vector<std::size_t>& (FieldTally::*places)(const CensusYear&)
                            const) {
    for (std::size_t y = 0; y < by_year.size(); ++y) {
      if (by_year[y] == 0) continue;
      for (std::size_t f : (field_tally().*places)(census_years()[y])) {
        count(f, by_year[y], by_year[y]);
      }
    }
  }

  static std::size_t year_index(const CensusYear& year) {
    return static_cast<std::size_t>(&year - census_years().data());
  }

  void begin_step(const PageStep& step, std::size_t number) {
    place_ = {number};
    plan_ = &found_.plans.emplace_back(PagePlan{step, {}, kUnpaired});
  }

  void page_alone(const PageStep& step, std::size_t number) {
    begin_step(step, number);
    const Difference::Kind kind = step.a ? page_only_in_a : page_only_in_b;
    const PageIdentity& page = step.a ? *step.a : *step.b;
    ++(kind == page_only_in_a ? summary_.pages_only_in_a : summary_.pages_only_in_b);
    const std::string entries = std::to_string(page.entries);
    const std::string_view shown = entries;
    plan_->decided_by = report({kind,
                                page.citation,
                                0,
                                0,
                                {},
                                kind == page_only_in_a ? shown : std::string_view{},
                                kind == page_only_in_b ? shown : std::string_view{}});
  }

  void pages_paired(const PageIdentity& a, const CensusPage& page_a, const CensusPage& page_b) {
    ++summary_.pages_paired;
    compare_headers(a.citation, page_a, page_b);
    compare_entries(a.citation, ComparedEntries{page_a}, ComparedEntries{page_b});
  }

  void compare_headers(const PageCitation& citation, const CensusPage& a, const CensusPage& b) {
    if (same_header_bytes(a.header, b.header)) {
      ++same_headers_[year_index(a.year)];
      return;
    }
    const std::vector<std::size_t>& index = field_tally().header_places(a.year);
    std::size_t next = 0;
    for (const NamedHeaderField& named : kNamedHeaderFields) {
      if (!has_header_field(a.columns, named.field)) continue;
      const std::string_view va = page_field(a, named.field), vb = page_field(b, named.field);
      const bool agreed = same_reading(va, vb, header_field_case_free(named.field));
      count(index[next++], agreed);
      if (agreed) continue;
      place_.header_field = named.field;
      report({field, citation, 0, 0, named.name, va, vb});
    }
  }

  void compare_entries(const PageCitation& citation, const ComparedEntries& a,
                       const ComparedEntries& b) {
    const std::vector<EntryField>& fields = entry_fields(a.page.year);
    const auto score = [&](std::size_t i, std::size_t j) {
      return entry_score(a, i, b, j, fields);
    };
    const std::vector<AlignedPair> steps = align_sequences({
        a.page.entries.size(),
        b.page.entries.size(),
        [&](std::size_t i) { return name_key(a.surnames[i], a.person(i)); },
        [&](std::size_t j) { return name_key(b.surnames[j], b.person(j)); },
        score,
        kNearEntries,
    });
    const std::vector<std::size_t> moved_to = pair_moved(steps, a.page.entries.size(), score);
    std::vector<std::size_t> moved_by(b.page.entries.size(), kUnpaired);
    for (const AlignedPair& step : steps) {
      place_.entry_a = step.a;
      place_.entry_b = step.b;
      place_.entry_field = nullptr;
      if (step.a != kUnpaired && step.b != kUnpaired) {
        plan_->entries.push_back({step.a, step.b});
        entries_paired(citation, a, step.a, b, step.b, fields);
      } else if (step.a != kUnpaired && moved_to[step.a] != kUnpaired) {
        const std::size_t j = moved_to[step.a];
        ++summary_.entries_moved;
        place_.entry_b = j;
        const std::size_t d = report(
            {entry_moved, citation, a.slot(step.a), b.slot(j), {}, a.names(step.a), b.names(j)});
        plan_->entries.push_back({step.a, j, d});
        moved_by[j] = d;
        entries_paired(citation, a, step.a, b, j, fields);
      } else if (step.a != kUnpaired) {
        ++summary_.entries_only_in_a;
        plan_->entries.push_back(
            {step.a, kUnpaired,
             report({entry_only_in_a, citation, a.slot(step.a), 0, {}, a.names(step.a), {}})});
      } else if (std::find(moved_to.begin(), moved_to.end(), step.b) == moved_to.end()) {
        ++summary_.entries_only_in_b;
        plan_->entries.push_back(
            {kUnpaired, step.b,
             report({entry_only_in_b, citation, 0, b.slot(step.b), {}, {}, b.names(step.b)})});
      } else {
        plan_->entries.push_back({kUnpaired, step.b, kUnpaired, true});
      }
    }
    // A moved entry's second place is known once its difference is.
    for (EntryPlan& entry : plan_->entries) {
      if (entry.at_b) {
        entry.decided_by = moved_by[entry.b];
        entry.a = found_.differences[entry.decided_by].place.entry_a;
      }
    }
  }

  // Entries left alone on both sides that are one person at two places
  // (two entries swapped, say): A's entry i is paired with B's
  // moved_to[i], each with the best it can have among those left.
  template <typename Score>
  static std::vector<std::size_t> pair_moved(const std::vector<AlignedPair>& steps,
                                             std::size_t a_count, const Score& score) {
    std::vector<std::size_t> alone_a, alone_b;
    for (const AlignedPair& step : steps) {
      if (step.b == kUnpaired) alone_a.push_back(step.a);
      if (step.a == kUnpaired) alone_b.push_back(step.b);
    }
    std::vector<std::size_t> moved_to(a_count, kUnpaired);
    for (std::size_t i : alone_a) {
      double best = 0;
      auto chosen = alone_b.end();
      for (auto j = alone_b.begin(); j != alone_b.end(); ++j) {
        const double s = score(i, *j);
        if (s > best) best = s, chosen = j;
      }
      if (chosen == alone_b.end()) continue;
      moved_to[i] = *chosen;
      alone_b.erase(chosen);
    }
    return moved_to;
  }

  void entries_paired(const PageCitation& citation, const ComparedEntries& a, std::size_t i,
                      const ComparedEntries& b, std::size_t j,
                      const std::vector<EntryField>& fields) {
    ++summary_.entries_paired;
    const std::vector<std::size_t>& index = field_tally().entry_places(a.page.year);
    if (same_bytes(a, i, b, j)) {
      ++same_entries_[year_index(a.page.year)];
      return;
    }
    for (const EntryField& entry_field : fields) {
      const bool agreed = same_field(a, i, b, j, entry_field);
      count(index[static_cast<std::size_t>(&entry_field - fields.data())], agreed);
      if (agreed) continue;
      NumberDigits da, db;
      place_.entry_field = &entry_field;
      report({field, citation, a.slot(i), b.slot(j), entry_field.name,
              entry_value(a.person(i), entry_field, da),
              entry_value(b.person(j), entry_field, db)});
    }
  }

  const ExportDatabase& a_;
  const ExportDatabase& b_;
  ComparedSteps found_{{}, {}, field_tally().empty_summary()};
  CompareSummary& summary_ = found_.counts;
  std::vector<std::uint64_t> same_headers_ = std::vector<std::uint64_t>(census_years().size());
  std::vector<std::uint64_t> same_entries_ = std::vector<std::uint64_t>(census_years().size());
  DifferencePlace place_;     // of the differences being found
  PagePlan* plan_ = nullptr;  // of the step being compared
};
}  // namespace

ComparedSteps compare_page_steps(const ExportDatabase& a, const ExportDatabase& b,
                                 std::span<const PageStep> steps, std::size_t first_step) {
  return StepComparison(a, b).run(steps, first_step);
}

std::optional<ComparedSteps> identify_and_compare(const ExportDatabase& a, const ExportDatabase& b,
                                                  const SideBySidePages& run, CensusPass& pass_a,
                                                  CensusPass& pass_b) {
  return StepComparison(a, b).side_by_side(run, pass_a, pass_b);
}
