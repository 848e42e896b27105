/*
 * Turns differences and summary counts into text on a stream. The same Difference can become a
 * line for a reader or a tab-separated row, and a row's columns must keep the order of the
 * heading, which the caller writes first. Citations are joined in code page 437 and converted only
 * on their way out, while difference_place hands them back unconverted. Nothing is kept between
 * calls, so the output stands in the order of the calls.
 */
#include "compare/compare_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "text/cp437.h"

namespace {
using enum Difference::Kind;

std::string shown(std::string_view text) {
  return cp437_to_utf8(text);
}

// In code page 437, as the records hold it.
std::string citation_of(const PageCitation& c) {
  std::string text = std::to_string(c.year);
  // An empty part is left out with its comma: 1880, IL, no county and Vernon give "1880, IL,
  // Vernon", so a part's position does not tell which one it is.
  for (const std::string* part : {&c.state, &c.county, &c.district}) {
    if (!part->empty()) text += ", " + *part;
  }
  if (!c.page.empty()) text += ", page " + c.page;
  return text;
}

std::string citation_text(const PageCitation& c) {
  return shown(citation_of(c));
}

std::string where(const Difference& d) {
  // Slots count from 1, so 0 on both sides can only mean the header. A moved entry with slots 3
  // and 5 gives "entry A3 B5", one only in A just "entry A3".
  if (d.slot_a == 0 && d.slot_b == 0) return "header";
  std::string text = "entry";
  if (d.slot_a != 0) text += " A" + std::to_string(d.slot_a);
  if (d.slot_b != 0) text += " B" + std::to_string(d.slot_b);
  return text;
}

std::string percent(std::uint64_t part, std::uint64_t whole) {
  // Nothing compared has no share, and the dash avoids dividing by zero. Two decimals round: 99999
  // of 100000 prints as "100.00 %" although one disagrees.
  if (whole == 0) return "-";
  std::array<char, 16> text;
  std::snprintf(text.data(), text.size(), "%.2f %%",
                100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text.data();
}

// Indexed by the value of Kind, so the names must stand in the order of the enumerators.
constexpr std::array<std::string_view, 6> kKindNames = {"field",           "page_only_in_a",
                                                        "page_only_in_b",  "entry_only_in_a",
                                                        "entry_only_in_b", "entry_moved"};
}  // namespace

std::string difference_place(const Difference& d) {
  std::string text = citation_of(d.citation);
  // A page alone has both slots 0, which where() would call the header, so its place ends with the
  // citation.
  if (d.kind == page_only_in_a || d.kind == page_only_in_b) return text;
  text += ": " + where(d);
  if (!d.field.empty()) text += ": " + std::string(d.field);
  return text;
}

void write_difference_line(std::ostream& out, const Difference& d) {
  const std::string citation = citation_text(d.citation);
  switch (d.kind) {
    case field:
      out << citation << ": " << where(d) << ": " << d.field << ": A \"" << shown(d.value_a)
          << "\", B \"" << shown(d.value_b) << "\"\n";
      break;
    case page_only_in_a:
    case page_only_in_b:
      // For a page alone the value of the side that has it is its number of entries, already as
      // text.
      out << "only in " << (d.kind == page_only_in_a ? "A: " : "B: ") << citation << " ("
          << shown(d.kind == page_only_in_a ? d.value_a : d.value_b) << " entries)\n";
      break;
    case entry_only_in_a:
    case entry_only_in_b:
      out << citation << ": only in " << (d.kind == entry_only_in_a ? "A" : "B") << ": " << where(d)
          << ": " << shown(d.kind == entry_only_in_a ? d.value_a : d.value_b) << '\n';
      break;
    case entry_moved:
      // Only A's names are written. B's may be spelt otherwise, since a moved pair need only be
      // near; its differing fields are reported as differences of their own.
      out << citation << ": " << where(d) << ": moved: " << shown(d.value_a) << '\n';
      break;
  }
}

void write_tsv_heading(std::ostream& out) {
  out << "kind\tyear\tstate\tcounty\tdistrict\tpage\tslot_a\tslot_b\tfield\tvalue_a\tvalue_b\n";
}

void write_tsv_line(std::ostream& out, const Difference& d) {
  // A side without a slot leaves its column empty rather than 0; the tabs are still written, so a
  // row keeps its eleven columns.
  const auto slot = [](std::size_t n) { return n == 0 ? std::string() : std::to_string(n); };
  const PageCitation& c = d.citation;
  out << kKindNames[static_cast<std::size_t>(d.kind)] << '\t' << c.year << '\t' << shown(c.state)
      << '\t' << shown(c.county) << '\t' << shown(c.district) << '\t' << shown(c.page) << '\t'
      << slot(d.slot_a) << '\t' << slot(d.slot_b) << '\t' << d.field << '\t' << shown(d.value_a)
      << '\t' << shown(d.value_b) << '\n';
}

void write_summary(std::ostream& out, const CompareSummary& s) {
  out << "pages: " << s.pages_paired << " paired, " << s.pages_only_in_a << " only in A, "
      << s.pages_only_in_b << " only in B\n";
  if (s.pages_without_year_a != 0 || s.pages_without_year_b != 0) {
    out << "pages of no census year, not compared: " << s.pages_without_year_a << " in A, "
        << s.pages_without_year_b << " in B\n";
  }
  // Moved entries are already among the paired ones, so the two numbers must not be added.
  out << "entries: " << s.entries_paired << " paired (" << s.entries_moved << " moved), "
      << s.entries_only_in_a << " only in A, " << s.entries_only_in_b << " only in B\n";
  out << "fields: " << s.fields_compared << " compared, " << s.fields_agreed << " agree ("
      << percent(s.fields_agreed, s.fields_compared) << ")\n";
  out << "by field, least agreement first:\n";
  std::vector<FieldAgreement> fields;
  // Uncompared fields must go before the sort: with both counts 0, such a field would tie with
  // every other, and the order would no longer be consistent.
  std::copy_if(s.fields.begin(), s.fields.end(), std::back_inserter(fields),
               [](const FieldAgreement& f) { return f.compared != 0; });
  // Least agreement first; a stable sort keeps the form's order among equals.
  std::stable_sort(fields.begin(), fields.end(), [](const auto& x, const auto& y) {
    // Compares agreed/compared by cross-multiplying, without division or rounding: 80 of 100 comes
    // before 9 of 10, as 80 * 10 = 800 is less than 9 * 100 = 900.
    return x.agreed * y.compared < y.agreed * x.compared;
  });
  std::size_t width = 0;
  // The widest name of the same list that is printed, so the padding below cannot go negative.
  for (const FieldAgreement& f : fields) width = std::max(width, f.field.size());
  for (const FieldAgreement& f : fields) {
    out << "  " << f.field << std::string(width - f.field.size(), ' ') << "  " << f.compared
        << " compared, " << f.agreed << " agree (" << percent(f.agreed, f.compared) << ")\n";
  }
}
