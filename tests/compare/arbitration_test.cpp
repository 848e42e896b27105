/*
 * Writes two differing transcriptions as databases A and B, opens and arbitrates them, sets a
 * ruling on every difference and checks the database written from those rulings. The result goes
 * to NEW in the fixture's scratch directory. The ruling tests compare it byte for byte, header
 * file and person file both, with a database written straight from the expected text. Rulings are
 * set in place on the fixture's arbitration, so they come after arbitrate() and before
 * write_new(). The last test repeats the write on a file system that fails at one step after
 * another.
 */
#include "compare/arbitration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <set>
#include <string>

#include "../store/scratch_directory.h"
#include "store/database_file.h"
#include "store/working_directory.h"
#include "support/faulty_file_system.h"
#include "support/reopened_database.h"
#include "transcription.h"

namespace {
using enum HeaderField;

class ArbitrationTest : public ::testing::Test {
 protected:
  // The result of mkdir is not looked at: a folder already there is used again, and one that
  // cannot be made shows when write_transcription() throws.
  std::string write(const std::string& name, const Transcription& t) {
    ::mkdir(dir_.file(name).c_str(), 0777);
    write_transcription(dir_.file(name), t);
    return dir_.file(name);
  }
  // A and B written and arbitrated, nothing ruled yet.
  Arbitration& arbitrate(const Transcription& a, const Transcription& b) {
    write("A", a);
    write("B", b);
    std::error_code error;
    EXPECT_TRUE(open_export_database(dir_.file("A"), a_, error)) << error.message();
    EXPECT_TRUE(open_export_database(dir_.file("B"), b_, error)) << error.message();
    arbitration_ = std::make_unique<Arbitration>(a_, b_);
    return *arbitration_;
  }
  // Writes the arbitrated database NEW.
  NewDatabaseOutcome write_new(const Arbitration& arbitration, FileSystem& fs) {
    // The name is given in lower case but the tests read the result from NEW, so on a
    // case-sensitive file system they also rely on the directory being made under the upper-case
    // name.
    const MadeDirectory made = make_database_directory("new", parent_, fs);
    if (!made) return NewDatabaseOutcome::header_file_not_created;
    return write_arbitrated_database(fs, parent_, made, arbitration);
  }
  std::vector<std::uint8_t> bytes(const std::string& name, bool headers) const {
    const std::string d = dir_.file(name);
    return file_bytes(headers ? header_file_path(d) : person_file_path(d));
  }
  void expect_same_database(const std::string& a, const std::string& b) const {
    EXPECT_EQ(bytes(a, true), bytes(b, true));
    EXPECT_EQ(bytes(a, false), bytes(b, false));
  }

  ScratchDirectory dir_;
  ExportDatabase a_, b_;
  std::unique_ptr<Arbitration> arbitration_;
  std::error_code error_;
  // Must stay declared after dir_ and error_: members are initialised in the order of declaration,
  // and this initialiser uses both.
  const DatabaseDirectory parent_ = DatabaseDirectory::open(dir_.path(), error_);
};

// Two transcriptions of the truth, each with mistakes of its own on pages
// of its own: A's on the even pages, B's on the odd ones.
struct TwoTranscriptions {
  Transcription truth, a, b;
  std::set<std::size_t> wrong_in_a;  // page steps
};

// Of the six pages, 0, 2 and 4 go wrong in A and 1, 3 and 5 in B. Each gets a wrong first surname
// and enumerator; outside household years, pages 0 and 3 also lose their third entry, and pages 1
// and 4 have their second and third swapped.
TwoTranscriptions typed_twice(const CensusYear& year) {
  TwoTranscriptions t;
  t.truth = truth(year, 6, 4);
  t.a = t.b = t.truth;
  const bool household = t.truth.front().entries.size() == 1;
  for (std::size_t p = 0; p < t.truth.size(); ++p) {
    Transcription& wrong = p % 2 == 0 ? t.a : t.b;
    TranscribedPage& page = wrong[p];
    page.entries.front().surname[1] = 'Q';
    page.header[enumerator] = "Someone Else";
    if (!household && p % 3 == 0) page.entries.erase(page.entries.begin() + 2);
    if (!household && p % 3 == 1) std::swap(page.entries[1], page.entries[2]);
  }
  // One page only A has, one only B has (neither in the truth), and one of
  // A's wrong pages that A skipped.
  TranscribedPage extra = t.truth.back();
  extra.header[printed_page_no] = extra.header[written_page_no] = extra.header[sheet_no] = "98";
  for (TranscribedEntry& e : extra.entries) e.surname = "EXTRA" + e.surname.substr(0, 5);
  t.a.push_back(extra);
  extra.header[printed_page_no] = extra.header[written_page_no] = extra.header[sheet_no] = "99";
  // Cuts off the EXTRA put on for A's page: SMITHA became EXTRASMITH there and becomes OTHERSMITH
  // here.
  for (TranscribedEntry& e : extra.entries) e.surname = "OTHER" + e.surname.substr(5);
  t.b.push_back(extra);
  // Index 4 is the page numbered 14. A's mistakes on it go with it, which leaves B's correct copy
  // as a page only B has.
  t.a.erase(t.a.begin() + 4);
  return t;
}

class EveryYearArbitrated : public ArbitrationTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryYearArbitrated, RulingEveryDifferenceForAGivesAsPages) {
  const TwoTranscriptions t = typed_twice(*find_census_year(GetParam()));
  Arbitration& arbitration = arbitrate(t.a, t.b);
  ASSERT_GT(arbitration.open_count(), 0u);
  // The loop variable is a reference, so the ruling lands in the arbitration itself, where
  // open_count() and the write then see it.
  for (ArbitratedDifference& d : arbitration.differences()) d.ruling = Ruling::a;
  EXPECT_EQ(arbitration.open_count(), 0u);
  ASSERT_EQ(write_new(arbitration, real_file_system()), NewDatabaseOutcome::written);
  expect_same_database("NEW", "A");
}

TEST_P(EveryYearArbitrated, RulingForTheSideThatIsRightGivesTheTruth) {
  const TwoTranscriptions t = typed_twice(*find_census_year(GetParam()));
  write("TRUTH", t.truth);
  Arbitration& arbitration = arbitrate(t.a, t.b);
  for (ArbitratedDifference& d : arbitration.differences()) {
    const KeptDifference& k = d.difference;
    const std::string& page = k.citation->page;
    // The pages A has alone are not the truth's; those B has alone are,
    // but for the extra one.
    if (k.kind == Difference::Kind::page_only_in_a) {
      d.ruling = Ruling::b;
    } else if (k.kind == Difference::Kind::page_only_in_b) {
      d.ruling = page == "99" ? Ruling::a : Ruling::b;
    } else {
      // Page numbers start at 10. Page 12 has index 2, an even page that A got wrong, so the
      // ruling is for B; page 13 has index 3 and goes to A.
      d.ruling = (std::stoi(page) - 10) % 2 == 0 ? Ruling::b : Ruling::a;
    }
  }
  ASSERT_EQ(write_new(arbitration, real_file_system()), NewDatabaseOutcome::written);
  expect_same_database("NEW", "TRUTH");
}

std::vector<int> census_year_numbers() {
  std::vector<int> years;
  for (const CensusYear& y : census_years()) years.push_back(y.year);
  return years;
}

INSTANTIATE_TEST_SUITE_P(Arbitration, EveryYearArbitrated,
                         ::testing::ValuesIn(census_year_numbers()),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_F(ArbitrationTest, ATypedValueIsStoredAsTheFormStoresIt) {
  Transcription t = truth(*find_census_year(1880), 1, 2), b = t;
  b[0].entries[1].surname = "MOLLER";
  b[0].entries[1].columns["e_age"] = "41";
  Arbitration& arbitration = arbitrate(t, b);
  ASSERT_EQ(arbitration.differences().size(), 2u);
  for (ArbitratedDifference& d : arbitration.differences()) {
    ASSERT_TRUE(takes_typed_value(d.difference));
    d.ruling = Ruling::typed;
    // The hex escape ends at the L, which is no hex digit, so it stands for one byte.
    d.typed = d.difference.field == "e_age" ? "40" : "M\x9aLLER";
  }
  ASSERT_EQ(write_new(arbitration, real_file_system()), NewDatabaseOutcome::written);
  // The expected database is written from the typed values as if they had been there from the
  // start. As bytes are compared, the padding and the surname's soundex code must also come out as
  // for an ordinary entry.
  t[0].entries[1].surname = "M\x9aLLER";
  t[0].entries[1].columns["e_age"] = "40";
  write("EXPECTED", t);
  expect_same_database("NEW", "EXPECTED");
}

TEST_F(ArbitrationTest, AFailureAtAnyStepOfTheWriteLeavesTheNewDatabaseCompleteOrEmpty) {
  const TwoTranscriptions t = typed_twice(*find_census_year(1900));
  Arbitration& arbitration = arbitrate(t.a, t.b);
  for (ArbitratedDifference& d : arbitration.differences()) d.ruling = Ruling::b;
  ASSERT_EQ(write_new(arbitration, real_file_system()), NewDatabaseOutcome::written);
  // The bytes of one undisturbed write serve as the measure of completeness; NEW is then removed
  // so that the failing runs start without it.
  const DatabaseBytes complete = database_bytes(dir_.file("NEW"));
  std::filesystem::remove_all(dir_.file("NEW"));
  bool written = false;
  for_every_failing_step(
      [&](FileSystem& faulty) {
        // Clears what the attempt before left, so that each check sees the work of one attempt.
        // The outcome is kept in `written` because the check needs to know whether success was
        // reported.
        std::filesystem::remove_all(dir_.file("NEW"));
        written = write_new(arbitration, faulty) == NewDatabaseOutcome::written;
      },
      [&](const std::string& fault) {
        SCOPED_TRACE(fault);
        expect_complete_or_empty(dir_.file("NEW"), written, complete);
      });
}
}  // namespace
