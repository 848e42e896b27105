/*
 * Tests the GEDCOM 7 checker from both sides: real exports of the sample and of a fuller 1920
 * database must pass without a fault, and a small good file must fail once a single edit breaks
 * it. Exports run through ExportFixture with no output path, so their text is read from out().
 */
#include "gedcom7_checker.h"

#include <gtest/gtest.h>

#include "census_header.h"
#include "export_fixture.h"

namespace {
class Gedcom7CheckTest : public ::testing::Test, public ExportFixture {
 protected:
  Gedcom7Checker checker{GEDCOM7_TABLES};
};

TEST_F(Gedcom7CheckTest, EveryLineOfTheExportPasses) {
  ASSERT_EQ(run({.format = ExportOptions::Format::gedcom}), 0) << err();
  EXPECT_TRUE(
      out().starts_with("\xEF\xBB\xBF"
                        "0 HEAD\n"));
  const auto faults = checker.check(out());
  // The message after << is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// A 1920 page with every place field, an address, roles the census
// abbreviated and control codes in its notes.
TEST_F(Gedcom7CheckTest, EveryLineOfAFullPlaceAndAddressPasses) {
  const std::string brooklyn = file("BROOKLYN");
  ::mkdir(brooklyn.c_str(), 0777);
  write_brooklyn(brooklyn);
  ASSERT_EQ(run({.format = ExportOptions::Format::gedcom, .databases = {brooklyn}}), 0) << err();
  const auto faults = checker.check(out());
  EXPECT_TRUE(faults.empty()) << faults.front();
  // The checker bans control characters, so the codes in the notes must come out as visible
  // symbols.
  EXPECT_NE(out().find("1 CONT Notes: Film 7⌂ roll 5☺\n"), std::string::npos) << out();
  // The role becomes a standard value, and the census's own wording survives in PHRASE.
  EXPECT_NE(out().find("4 ROLE WIFE\n5 PHRASE W.\n"), std::string::npos);
  EXPECT_NE(out().find("4 ROLE CHIL\n5 PHRASE Dau\n"), std::string::npos);
}

TEST_F(Gedcom7CheckTest, AMissingTableIsAnError) {
  const std::string folder = file("tables");
  ::mkdir(folder.c_str(), 0777);
  // The folder exists but is empty, so the first table read throws.
  EXPECT_THROW(Gedcom7Checker{folder}, std::runtime_error);
}

// Kept small, with a line for each rule that the cases below break.
constexpr const char* kGood =
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @S1@ SOUR\n1 TITL T\n0 @I1@ INDI\n1 CENS\n2 DATE 7 JUN 1880\n"
    "2 AGE 45y\n2 SOUR @S1@\n3 EVEN CENS\n4 ROLE OTHER\n5 PHRASE Wife\n0 TRLR\n";

struct Broken {
  std::string from, to;  // replaced in the good file
  std::string fault;     // a part of the fault's text
};

TEST_F(Gedcom7CheckTest, BrokenFilesFail) {
  // The unedited file must pass first, or a fault found later could not be put down to the edit.
  ASSERT_TRUE(checker.check(kGood).empty()) << checker.check(kGood).front();
  const Broken cases[] = {
      {"2 AGE 45y", "2 AGE 45", "no age"},
      {"2 DATE 7 JUN 1880", "2 DATE 7 June 1880", "no date"},
      {"4 ROLE OTHER", "4 ROLE Wife", "no value of ROLE"},
      {"0 @I1@ INDI", "0 @i1@ INDI", "not a GEDCOM line"},
      {"2 SOUR @S1@", "2 SOUR @S2@", "leads to no record"},
      {"1 GEDC\n2 VERS 7.0\n", "1 GEDC\n2 VERS 7.0\n1 CHAR UTF-8\n", "CHAR may not stand"},
      {"1 GEDC\n2 VERS 7.0\n", "1 GEDC\n", "lacks"},
      {"1 TITL T\n", "1 TITL T\n1 TITL U\n", "twice"},
      {"0 TRLR\n", "0 TRLR\n0 @X1@ SNOTE x\n", "TRLR is not last"},
      {"1 CENS\n", "1 CENS\n3 DATE 1880\n", "level skips"},
      {"1 TITL T", "1 TITL T\x7F", "bans"},
      {"1 TITL T", "1 TITL T\x01", "bans"},
      {"1 TITL T", "1 TITL T\xC2\x85", "bans"},
  };
  for (const Broken& c : cases) {
    std::string text = kGood;
    // Replaces the first occurrence only. `from` must occur in the good file; otherwise find gives
    // npos and replace throws.
    text.replace(text.find(c.from), c.from.size(), c.to);
    const auto faults = checker.check(text);
    ASSERT_FALSE(faults.empty()) << c.to;
    // Only the first fault is compared, as one edit may cause several: rejecting "0 @i1@ INDI"
    // also leaves CENS under the source record. Faults of the line pass come before those of
    // cardinality and payload.
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}
}  // namespace
