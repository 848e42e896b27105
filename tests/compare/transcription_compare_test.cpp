/*
 * Checks that comparing two transcriptions reports the changes made to them and nothing more. Each
 * change edits text copies of one truth and states, in a short line of text, the difference it
 * must give. compare() writes both copies as databases, compares them and puts what is reported
 * into the same form; both lists are sorted, so the order of reporting does not count. The changes
 * run singly and then all together on pages numbered apart. Further tests cover the counts, the
 * pairing of pages around skipped ones, and the runs already compared during alignment.
 */
#include "compare/transcription_compare.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../store/scratch_directory.h"
#include "export/year_columns.h"
#include "store/person_layout.h"
#include "text/cp437.h"
#include "transcription.h"

namespace {
using enum HeaderField;

// The names an entry's surname and given names go by in the year's
// differences: a population year's columns A and B.
std::string surname_field(const CensusYear& year) {
  // A household year has no name columns of its own, so its names go by plain field names.
  return year_columns(year).household ? "surname" : "a_lastname";
}
std::string given_names_field(const CensusYear& year) {
  return year_columns(year).household ? "given_names" : "b_firstname";
}

// A difference as a test states it: "field 1880 11 3 3 surname".
std::string stated(std::string_view kind, const TranscribedPage& page, std::size_t slot_a,
                   std::size_t slot_b, std::string_view field = {}) {
  // Slots count from 1, and 0 stands for no entry. Page and header differences have 0 0; an entry
  // that B lacks has its slot in A and then 0.
  std::string text(kind);
  text += ' ' + std::to_string(page.year->year) + ' ' + cited_page(page) + ' ' +
          std::to_string(slot_a) + ' ' + std::to_string(slot_b);
  if (!field.empty()) text += ' ' + std::string(field);
  return text;
}

std::string stated(const Difference& d) {
  // The value of the kind is the index here, so the names must stand in the order of
  // Difference::Kind.
  constexpr std::string_view kKinds[] = {"field",           "page_only_in_a",  "page_only_in_b",
                                         "entry_only_in_a", "entry_only_in_b", "entry_moved"};
  std::string text(kKinds[static_cast<std::size_t>(d.kind)]);
  text += ' ' + std::to_string(d.citation.year) + ' ' + d.citation.page + ' ' +
          std::to_string(d.slot_a) + ' ' + std::to_string(d.slot_b);
  if (!d.field.empty()) text += ' ' + std::string(d.field);
  return text;
}

// A and B written as databases and compared.
struct Compared {
  std::vector<std::string> differences;
  CompareSummary summary;
};

// A and B written as databases in a scratch folder and opened.
struct WrittenPair {
  WrittenPair(const Transcription& a, const Transcription& b) {
    ::mkdir(dir.file("A").c_str(), 0777);
    ::mkdir(dir.file("B").c_str(), 0777);
    write_transcription(dir.file("A"), a);
    write_transcription(dir.file("B"), b);
    std::error_code error;
    // EXPECT rather than ASSERT, because ASSERT returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(open_export_database(dir.file("A"), da, error));
    EXPECT_TRUE(open_export_database(dir.file("B"), db, error));
  }

  // Declared before the databases, so it is destroyed after them and the folder outlives both.
  ScratchDirectory dir;
  ExportDatabase da, db;
};

Compared compare(const Transcription& a, const Transcription& b) {
  const WrittenPair pair(a, b);
  Compared result;
  // Differences are turned into text inside the callback, while the pair is open; only strings and
  // the summary leave this function.
  result.summary = compare_transcriptions(
      pair.da, pair.db, [&](const Difference& d) { result.differences.push_back(stated(d)); });
  std::sort(result.differences.begin(), result.differences.end());
  return result;
}

// The first of the year's own columns that `keep` accepts.
const ExportColumn* column_where(const CensusYear& year,
                                 const std::function<bool(const ExportColumn&)>& keep) {
  // The pointer returned leads into the year's own column list, so that list must outlast its use.
  // Null means no column was accepted.
  for (const ExportColumn& c : year_columns(year).columns) {
    if (keep(c)) return &c;
  }
  return nullptr;
}

// Gives a value sure to differ: a count of 7 becomes 8 and another count 7; "Z" becomes "Y" and
// other text "Z". One character fits the narrowest text column, and as truth() writes digits with
// at most a C in front, the change is real even where case is ignored.
std::string other_value(const ExportColumn& c, const std::string& value) {
  if (c.kind == ExportColumn::Kind::count) return value == "7" ? "8" : "7";
  return value == "Z" ? "Y" : "Z";
}

// One known change to the truth: what it does to A and B, and the
// differences it must give (none for the changes no reader would see).
struct Injection {
  const char* name;
  // Set for changes that need several entries on a page; a household year's page has one.
  bool population_only;
  // Adds to `expected` and never clears it, so the lists of several changes can be gathered in one
  // vector.
  std::function<void(Transcription& a, Transcription& b, std::vector<std::string>& expected)>
      inject;
};

const std::vector<Injection>& injections() {
  static const std::vector<Injection> all = {
      {"a surname mistyped", false,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         // As slots count from 1, the last slot equals the number of entries: 5 on a population
         // page, 1 on a household page.
         const std::size_t last = b[1].entries.size();
         // None of the made-up surnames has Q as its second letter, so this is a change for
         // whichever person stands here. The stored soundex code may change with it, yet the
         // surname alone is to be reported.
         b[1].entries.back().surname[1] = 'Q';
         expected.push_back(stated("field", b[1], last, last, surname_field(*b[1].year)));
       }},
      {"given names lengthened", false,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         b[2].entries.front().given_names += " Q";
         expected.push_back(stated("field", b[2], 1, 1, given_names_field(*b[2].year)));
       }},
      {"one column mistyped", false,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         // The names are changed by other injections, so columns before the details are passed
         // over. The result is used without a null check: each year must have at least one column
         // in the details.
         const ExportColumn& c = *column_where(*b[0].year, [](const ExportColumn& c) {
           return c.place.offset >= kPersonDetails.offset;
         });
         std::string& value = b[0].entries.front().columns[c.name];
         value = other_value(c, value);
         expected.push_back(stated("field", b[0], 1, 1, c.name));
       }},
      {"a header field mistyped", false,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         b[2].header[county] = "Adems";
         // A header field belongs to no entry, hence the two zero slots.
         expected.push_back(stated("field", b[2], 0, 0, "county"));
       }},
      {"a page skipped", false,
       [](Transcription& a, Transcription&, std::vector<std::string>& expected) {
         // Stated before the erase, after which a[1] would be the page that followed.
         expected.push_back(stated("page_only_in_b", a[1], 0, 0));
         a.erase(a.begin() + 1);
       }},
      {"a page added", false,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         TranscribedPage extra = b.back();
         // Sets all three number fields, because cited_page() takes the first that is filled and
         // years differ in which they have.
         extra.header[printed_page_no] = extra.header[written_page_no] = extra.header[sheet_no] =
             "99";
         // New surnames as well as a new number keep the copy from passing for the page it was
         // made from.
         for (TranscribedEntry& e : extra.entries) e.surname = "EXTRA" + e.surname.substr(0, 8);
         b.push_back(extra);
         expected.push_back(stated("page_only_in_b", b.back(), 0, 0));
       }},
      {"padding and case the form sets", false,
       [](Transcription&, Transcription& b, std::vector<std::string>&) {
         // Adds nothing to the expected list: upper case in the given names and county, lower case
         // in the state, and a blank in front must all count as agreement.
         TranscribedEntry& e = b[1].entries.front();
         for (char& c : e.given_names) c = cp437_upper(c);
         e.given_names = " " + e.given_names;
         b[1].header[county] = " ADAMS";
         b[1].header[state] = "il";
       }},
      {"case kept where the form keeps it", false,
       [](Transcription& a, Transcription& b, std::vector<std::string>& expected) {
         const ExportColumn* c = column_where(*a[0].year, [](const ExportColumn& c) {
           return c.kind == ExportColumn::Kind::text && !c.case_free &&
                  c.place.offset >= kPersonDetails.offset;
         });
         // A year without such a column is left unchanged, and the comparison must then find
         // nothing.
         if (!c) return;
         // Both sides are set, since truth() puts only digits in such a column and a difference of
         // case needs a letter.
         a[0].entries.front().columns[c->name] = "a";
         b[0].entries.front().columns[c->name] = "A";
         expected.push_back(stated("field", b[0], 1, 1, c->name));
       }},
      {"a person skipped", true,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         // The people below move up a slot in B. They must still pair with themselves, so the
         // skipped person is the one difference.
         b[2].entries.erase(b[2].entries.begin() + 1);
         expected.push_back(stated("entry_only_in_a", b[2], 2, 0));
       }},
      {"a person added", true,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         TranscribedEntry added = b[0].entries[2];
         added.surname = "NEWMAN";
         added.given_names = "Otto";
         // Inserted at index 3, the new person has slot 4 in B. The old fourth and fifth move to 5
         // and 6, which must not count as a move.
         b[0].entries.insert(b[0].entries.begin() + 3, added);
         expected.push_back(stated("entry_only_in_b", b[0], 0, 4));
       }},
      {"two persons swapped", true,
       [](Transcription&, Transcription& b, std::vector<std::string>& expected) {
         // One swap gives one difference: the person in A's slot 4 is found in B's slot 5, and the
         // other of the two is taken as being in order.
         std::swap(b[1].entries[3], b[1].entries[4]);
         expected.push_back(stated("entry_moved", b[1], 4, 5));
       }},
      {"a ditto for the surname above", true,
       [](Transcription& a, Transcription& b, std::vector<std::string>&) {
         // B has the third entry's surname written out in the fourth and fifth. A has "do." in the
         // fourth and a quotation mark in the fifth, so the fifth must be traced through one mark
         // to another and up to the third.
         for (Transcription* t : {&a, &b}) (*t)[2].entries[3].surname = (*t)[2].entries[2].surname;
         a[2].entries[3].surname = "do.";
         b[2].entries[4].surname = b[2].entries[3].surname;
         a[2].entries[4].surname = "\"";
       }},
  };
  return all;
}

class EveryYear : public ::testing::TestWithParam<int> {
 protected:
  const CensusYear& year() const { return *find_census_year(GetParam()); }
};

TEST_P(EveryYear, TwoCopiesOfOneTranscriptionAgree) {
  const Transcription t = truth(year(), 3);
  const Compared c = compare(t, t);
  EXPECT_TRUE(c.differences.empty());
  EXPECT_EQ(c.summary.pages_paired, 3u);
  EXPECT_EQ(c.summary.fields_agreed, c.summary.fields_compared);
  // Keeps the check above from passing on 0 == 0.
  EXPECT_GT(c.summary.fields_compared, 0u);
}

TEST_P(EveryYear, EachInjectedDifferenceIsFoundAndNothingElse) {
  for (const Injection& injection : injections()) {
    if (injection.population_only && year_columns(year()).household) continue;
    SCOPED_TRACE(injection.name);
    // The changes reach page index 2 and entry index 4, so they need three pages and the default
    // of five entries.
    Transcription a = truth(year(), 3), b = a;
    std::vector<std::string> expected;
    injection.inject(a, b, expected);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(compare(a, b).differences, expected);
  }
}

TEST_P(EveryYear, AllInjectedDifferencesAtOnceAreFoundAndNothingElse) {
  const std::size_t pages = 3;
  Transcription a, b;
  std::vector<std::string> expected;
  int block = 0;
  for (const Injection& injection : injections()) {
    if (injection.population_only && year_columns(year()).household) continue;
    // Each change on pages of its own, numbered apart from the others'.
    Transcription ta = truth(year(), static_cast<int>(pages)), tb;
    for (TranscribedPage& page : ta) {
      // The block number goes on the end: page 11 of block 3 becomes 113. The first two digits
      // remain the page, so no two blocks share a number.
      for (HeaderField field : {written_page_no, printed_page_no, sheet_no}) {
        // Only fields the year has are lengthened; indexing the map without this test would add
        // the others.
        if (page.header.count(field)) page.header[field] += std::to_string(block);
      }
      for (TranscribedEntry& e : page.entries) e.surname += std::string(1, 'A' + block % 26);
    }
    // Copied after the renumbering, so that A and B differ by the injected change alone.
    tb = ta;
    injection.inject(ta, tb, expected);
    a.insert(a.end(), ta.begin(), ta.end());
    b.insert(b.end(), tb.begin(), tb.end());
    ++block;
  }
  // The expected lines were gathered block by block, while compare() returns its lines sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(compare(a, b).differences, expected);
}

std::vector<int> census_year_numbers() {
  std::vector<int> years;
  for (const CensusYear& y : census_years()) years.push_back(y.year);
  return years;
}

INSTANTIATE_TEST_SUITE_P(Compare, EveryYear, ::testing::ValuesIn(census_year_numbers()),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(CompareSummaryTest, CountsPagesEntriesAndFieldsByColumn) {
  const CensusYear& y1880 = *find_census_year(1880);
  Transcription a = truth(y1880, 4), b = a;
  b[1].entries.erase(b[1].entries.begin());
  // Removing the last page leaves the indexes of the others as they were.
  b.erase(b.begin() + 3);
  b[0].entries[0].columns["e_age"] = "99";
  const CompareSummary s = compare(a, b).summary;
  EXPECT_EQ(s.pages_paired, 3u);
  EXPECT_EQ(s.pages_only_in_a, 1u);
  EXPECT_EQ(s.pages_only_in_b, 0u);
  // Three pages are paired, with 5, 4 and 5 entries, which makes 14.
  EXPECT_EQ(s.entries_paired, 14u);
  // Only the person missing from a paired page counts; the five on the page B lacks are covered by
  // that page.
  EXPECT_EQ(s.entries_only_in_a, 1u);
  // One page, one entry and one field.
  EXPECT_EQ(s.differences, 3u);
  EXPECT_EQ(s.fields_compared - s.fields_agreed, 1u);
  const auto age = std::find_if(s.fields.begin(), s.fields.end(),
                                [](const FieldAgreement& f) { return f.field == "e_age"; });
  ASSERT_NE(age, s.fields.end());
  // The column is compared once for each paired entry, and the one changed age leaves 13 agreeing.
  EXPECT_EQ(age->compared, 14u);
  EXPECT_EQ(age->agreed, 13u);
}

TEST(CompareAlignmentTest, ManyPagesWithSomeSkippedOnEachSidePairTheRest) {
  const Transcription t = truth_of_every_year(40, 3);
  Transcription a, b;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Leaves indexes 36, 73 and so on out of A.
    if (i % 37 == 36) {
      expected.push_back(stated("page_only_in_b", t[i], 0, 0));
    } else {
      a.push_back(t[i]);
    }
    // Leaves indexes 5, 58 and so on out of B, so that gaps on the two sides fall at different
    // distances and the pairing has to recover from either kind.
    if (i % 53 == 5 && i % 37 != 36) {
      expected.push_back(stated("page_only_in_a", t[i], 0, 0));
    } else if (i % 37 != 36 || i % 53 != 5) {
      b.push_back(t[i]);
    }
  }
  std::sort(expected.begin(), expected.end());
  const Compared c = compare(a, b);
  EXPECT_EQ(c.differences, expected);
  // Each expected line stands for one page without a partner; the rest must all be paired.
  EXPECT_EQ(c.summary.pages_paired, t.size() - expected.size());
}

// What a run of steps found, as text: its differences with their places,
// its plans and its counts, so that two findings compare as one value.
std::string found_text(const ComparedSteps& found) {
  std::string text;
  // Taken in the order found, without sorting, so two findings are equal only if their order is
  // too.
  for (const KeptDifference& d : found.differences) {
    const DifferencePlace& p = d.place;
    text += std::to_string(static_cast<int>(d.kind)) + ' ' + d.citation->page + ' ' +
            std::to_string(d.slot_a) + ' ' + std::to_string(d.slot_b) + ' ' + std::string(d.field) +
            ' ' + d.value_a + '|' + d.value_b + ' ' + std::to_string(p.step) + ' ' +
            std::to_string(p.entry_a) + ' ' + std::to_string(p.entry_b) + ' ' +
            std::to_string(static_cast<int>(p.header_field)) + ' ' +
            (p.entry_field ? std::string(p.entry_field->name) : "-") + '\n';
  }
  for (const PagePlan& plan : found.plans) {
    // Reads the step's page on both sides, so each plan must belong to a page of A paired with one
    // of B.
    text += "plan " + plan.step.a->citation.page + ' ' + plan.step.b->citation.page + ' ' +
            std::to_string(plan.decided_by) + ':';
    for (const EntryPlan& e : plan.entries) {
      text += ' ' + std::to_string(e.a) + '/' + std::to_string(e.b) + '/' +
              std::to_string(e.decided_by) + (e.at_b ? "b" : "");
    }
    text += '\n';
  }
  const CompareSummary& s = found.counts;
  text += std::to_string(s.pages_paired) + ' ' + std::to_string(s.entries_paired) + ' ' +
          std::to_string(s.fields_compared) + ' ' + std::to_string(s.fields_agreed) + ' ' +
          std::to_string(s.differences) + '\n';
  for (const FieldAgreement& f : s.fields) {
    text += f.field + ' ' + std::to_string(f.compared) + ' ' + std::to_string(f.agreed) + '\n';
  }
  return text;
}

// Where the two run along together from the start, the first runs of
// steps are compared while the pages are read; a skipped page further on
// ends them. Each such run must be what comparing its steps afterwards
// finds: the same differences at the same places, plans and counts.
TEST(CompareAlignmentTest, RunsComparedWhileAligningAreWhatComparingTheirStepsFinds) {
  const Transcription a = truth_of_every_year(100, 2);
  Transcription b = a;
  b[3].entries[0].given_names = "Otto";
  // With 100 pages to a year, index 700 is the first page of the eighth year. It needs a second
  // entry, so that year cannot be a household year.
  b[700].entries[1].surname = "QUINCE";
  b[900].header[county] = "Elsewhere";
  // Comes after the edits, whose indexes are all lower. Up to here page i of A meets page i of B;
  // from here on they are one apart.
  b.erase(b.begin() + 1200);
  const WrittenPair pair(a, b);
  AlignedTranscriptions aligned;
  align_transcriptions(pair.da, pair.db, aligned);
  // Without a single run the loop below would check nothing and pass.
  ASSERT_FALSE(aligned.compared.empty());
  std::size_t first = 0;
  for (const ComparedSteps& run : aligned.compared) {
    // A run has one plan for each step it covers, so the number of plans gives its length.
    const std::size_t size = run.plans.size();
    // Must hold before the slice is taken, as subspan() does not check its bounds.
    ASSERT_LE(first + size, aligned.steps.size());
    // The places in the text hold step numbers, so the second comparison is also told at which
    // step its slice starts.
    const ComparedSteps again =
        compare_page_steps(pair.da, pair.db, std::span(aligned.steps).subspan(first, size), first);
    EXPECT_EQ(found_text(run), found_text(again)) << "the run from step " << first;
    first += size;
  }
  // The runs follow one another from step 0, so `first` is now the number of steps they cover. It
  // must stay below 1200, the index of the page missing from B.
  EXPECT_LT(first, 1200u) << "runs past the skipped page were taken as compared";
}
}  // namespace
