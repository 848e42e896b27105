/*
 * Lines up two transcriptions, keeps their differences with a ruling each, and makes a third
 * transcription from the rulings. The constructor aligns the pages, gathers differences and page
 * plans, and gives each plan its page's run of differences. Rulings are then set from outside
 * through differences(), and the other methods read them afresh at each call. Plans refer to
 * differences by index, so that vector must keep its order and length. Check open_count and
 * overfull_page before for_each_page, which neither asks for missing rulings nor limits a page's
 * entries.
 */
#include "compare/arbitration.h"

#include <algorithm>
#include <charconv>

#include "store/header_field.h"
#include "store/person_layout.h"
#include "store/soundex.h"

namespace {
using enum Difference::Kind;

// Sets a field as a form leaves it: the text padded to the field's width
// with spaces, then a NUL; text beyond the width is not kept.
void put_text(std::span<char> field, std::string_view text) {
  // Without this, size() - 1 would wrap round to a huge width.
  if (field.empty()) return;
  // In a field of 5 bytes the width is 4: "AB" is stored as AB, two spaces and a NUL, and "ABCDEF"
  // as ABCD and a NUL.
  const std::size_t width = field.size() - 1;
  std::fill(field.begin(), field.end() - 1, ' ');
  std::copy_n(text.begin(), std::min(width, text.size()), field.begin());
  field.back() = '\0';
}

std::span<char> field_bytes(PersonBytes& person, FieldPlace place) {
  return {reinterpret_cast<char*>(person.data()) + place.offset, place.size};
}

void put_count(PersonBytes& person, const EntryField& field, std::string_view text) {
  int count = 0;
  // Text that does not begin with a number leaves count at 0, so an empty value stores 0.
  std::from_chars(text.data(), text.data() + text.size(), count);
  person[field.place.offset] = static_cast<std::uint8_t>(count);
}

// The surname's Soundex code as the entry form would store it.
void code_surname(PersonBytes& person) {
  PersonRecord record = decode_person(person);
  soundex_code(record.surname, record.soundex);
  person = encode_person(record);
}

std::vector<PersonBytes> page_entries(const CensusPage& page) {
  std::vector<PersonBytes> entries;
  for (const CensusEntry& entry : page.entries) entries.push_back(*entry.bytes);
  return entries;
}
}  // namespace

bool takes_typed_value(const KeptDifference& difference) {
  return difference.kind == field;
}

Arbitration::Arbitration(const ExportDatabase& a, const ExportDatabase& b) : a_(a), b_(b) {
  align_transcriptions(a, b, aligned_);
  // The differences come in the order of the steps: a step's own are the
  // run of them that names it.
  std::size_t next = 0;
  compare_steps_in_order(a, b, aligned_, [&](ComparedSteps&& found) {
    // The plans number differences within their own batch. With 40 gathered before, a plan's index
    // 2 becomes 42; kUnpaired stays, as it means that no difference decides.
    const std::size_t base = differences_.size();
    for (KeptDifference& d : found.differences)
      differences_.push_back({std::move(d), Ruling::open, {}});
    for (PagePlan& plan : found.plans) {
      for (EntryPlan& entry : plan.entries) {
        if (entry.decided_by != kUnpaired) entry.decided_by += base;
      }
      if (plan.decided_by != kUnpaired) plan.decided_by += base;
      // pages_.size() is the step of the plan about to be added, so plans must come one a step and
      // in order. If step 3 owns differences 5 and 6, its run is 5 up to but not including 7; a
      // page without differences gets an empty run.
      const std::size_t first = next;
      while (next < differences_.size() &&
             differences_[next].difference.place.step == pages_.size()) {
        ++next;
      }
      pages_.push_back({std::move(plan), first, next});
    }
  });
}

std::size_t Arbitration::open_count() const {
  return static_cast<std::size_t>(
      std::count_if(differences_.begin(), differences_.end(),
                    [](const ArbitratedDifference& d) { return d.ruling == Ruling::open; }));
}

bool Arbitration::kept(const EntryPlan& entry) const {
  if (entry.decided_by == kUnpaired) return true;
  const Ruling r = ruling(entry.decided_by);
  // A place at B is kept for Ruling::b only, the very ruling that drops a paired entry at A's
  // place below, so an entry planned at both places lands on the page once.
  if (entry.at_b) return r == Ruling::b;
  if (entry.a != kUnpaired && entry.b != kUnpaired) return r != Ruling::b;  // moved, at A's place
  // An entry on one side alone needs a ruling for that side; while the ruling is open it counts as
  // left out.
  return r == (entry.a != kUnpaired ? Ruling::a : Ruling::b);
}

// Counts by the rulings made so far, so the answer is final only once open_count is 0.
std::optional<PageCitation> Arbitration::overfull_page() const {
  for (const PlannedPage& planned : pages_) {
    const auto& entries = planned.plan.entries;
    const auto count =
        std::count_if(entries.begin(), entries.end(), [&](const EntryPlan& e) { return kept(e); });
    if (static_cast<std::size_t>(count) > kPersonSlotCount) return planned.plan.step.a->citation;
  }
  return std::nullopt;
}

void Arbitration::for_each_page(const NewPage& page) const {
  for (const PlannedPage& planned : pages_) {
    const PageStep& step = planned.plan.step;
    if (step.a && step.b) {
      paired_page(planned, page);
      continue;
    }
    // A page on one side alone stays only if the ruling names the side that has it.
    const bool kept = ruling(planned.plan.decided_by) == (step.a ? Ruling::a : Ruling::b);
    if (!kept) continue;
    with_page(step.a ? a_ : b_, (step.a ? step.a : step.b)->ref, [&](const CensusPage& p) {
      const std::vector<PersonBytes> entries = page_entries(p);
      page(p.header, entries);
    });
  }
}

void Arbitration::paired_page(const PlannedPage& planned, const NewPage& page) const {
  const std::span<const ArbitratedDifference> ruled(
      differences_.data() + planned.first_difference,
      planned.end_difference - planned.first_difference);
  // Both pages are held at once, because the header and each paired entry may mix fields of the
  // two.
  with_page(a_, planned.plan.step.a->ref, [&](const CensusPage& pa) {
    with_page(b_, planned.plan.step.b->ref, [&](const CensusPage& pb) {
      // A copy of A's header to change; a field ruled for A needs no step of its own.
      HeaderRecord header = pa.header;
      for (const ArbitratedDifference& d : ruled) {
        const DifferencePlace& at = d.difference.place;
        if (d.difference.kind != field || at.entry_field) continue;
        const std::span<char> into = header_field(header, at.header_field);
        if (d.ruling == Ruling::b) {
          const std::span<const char> from = header_field(pb.header, at.header_field);
          std::copy(from.begin(), from.end(), into.begin());
        } else if (d.ruling == Ruling::typed) {
          put_text(into, d.typed);
        }
      }
      // A's entry i with B's entry j's fields where they were ruled so.
      const auto merged = [&](std::size_t i, std::size_t j) {
        // Starts from A's whole record, so whatever no ruling touches keeps A's bytes.
        PersonBytes person = *pa.entries[i].bytes;
        bool surname_changed = false;
        for (const ArbitratedDifference& d : ruled) {
          const DifferencePlace& at = d.difference.place;
          if (!at.entry_field || at.entry_a != i || at.entry_b != j) continue;
          if (d.ruling != Ruling::b && d.ruling != Ruling::typed) continue;
          const EntryField& f = *at.entry_field;
          // A count is stored in one byte, so only that byte is taken, whatever size the column's
          // place gives.
          const FieldPlace place =
              f.kind == ExportColumn::Kind::count ? FieldPlace{f.place.offset, 1} : f.place;
          if (d.ruling == Ruling::b) {
            const auto from =
                pb.entries[j].bytes->begin() + static_cast<std::ptrdiff_t>(place.offset);
            std::copy(from, from + static_cast<std::ptrdiff_t>(place.size),
                      person.begin() + static_cast<std::ptrdiff_t>(place.offset));
          } else if (f.kind == ExportColumn::Kind::count) {
            put_count(person, f, d.typed);
          } else {
            put_text(field_bytes(person, place), d.typed);
          }
          surname_changed = surname_changed || f.surname;
        }
        // Done once, after all the fields are set, so the code follows the final surname whatever
        // order the differences came in.
        if (surname_changed) code_surname(person);
        return person;
      };
      std::vector<PersonBytes> entries;
      // The plan's order is the order of entries on the new page; leaving one out closes the gap.
      for (const EntryPlan& e : planned.plan.entries) {
        if (!kept(e)) continue;
        if (e.a != kUnpaired && e.b != kUnpaired) {
          entries.push_back(merged(e.a, e.b));
        } else if (e.a != kUnpaired) {
          entries.push_back(*pa.entries[e.a].bytes);
        } else {
          entries.push_back(*pb.entries[e.b].bytes);
        }
      }
      page(header, entries);
    });
  });
}

NewDatabaseOutcome write_arbitrated_database(FileSystem& fs, const DatabaseDirectory& parent,
                                             const MadeDirectory& made,
                                             const Arbitration& arbitration) {
  return write_new_database(fs, parent, made, [&](PageCopy& copy) {
    // Pages are made one at a time and handed straight to the copy, in the order of the steps.
    arbitration.for_each_page(
        [&](const HeaderRecord& header, std::span<const PersonBytes> entries) {
          copy.append_page(header, entries);
        });
  });
}
