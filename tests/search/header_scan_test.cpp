/*
 * Runs the header scan over small databases of hand-made header and person records. Each case
 * fills in a blank criteria form; found_in prepares it and scans, and the header numbers found
 * must equal the expected list, order included. A blank criterion excludes no header, header
 * criteria and entry criteria have to pass together, and the criteria on an entry must be met by
 * one and the same entry. One set of cases uses plain names and the other accented ones. The
 * closing tests cover stored codes with an accented first letter, a database without pages, and
 * the cancel field.
 */
#include "search/header_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "search/prepared_criteria.h"
#include "search_database.h"

namespace {

namespace hf = header_field;

// A criterion as the form leaves it: the typed text padded with spaces.
template <std::size_t N>
void type(char (&field)[N], const char* text) {
  // The whole field is rewritten, so a second call on the same field leaves nothing of the earlier
  // text. The text may be at most N - 1 characters, since the last byte holds the NUL.
  std::memset(field, ' ', N - 1);
  std::memcpy(field, text, std::strlen(text));
  field[N - 1] = '\0';
}

RawHeader page(const char* year, const char* state, const char* county, const char* page_no) {
  RawHeader h;
  h.field(hf::kYear, 4, year).field(hf::kState, 2, state).field(hf::kCounty, 20, county);
  h.field(hf::kPrintedPageNo, 5, page_no);
  return h;
}

// Header 2: two entries, neighbours and notes; 3: SMITHE, a different
// surname of the same code; 4: one-letter state, no entries; 5: county in
// other letter case and a right-aligned page number.
SearchDatabase sample_database() {
  // Pages are numbered from 2 because header record 1 is the scratch header, while persons are
  // numbered from 1 in list order. The two sides must agree: slot(0, 3) on the second page names
  // the third person, whose entry_bytes gives header 3.
  return SearchDatabase(
      {page("1850", "AL", "Madison", "9")
           .field(hf::kNeighbors0, 65, "Wm Brown")
           .field(hf::kNeighbors1, 65, "Peter Clark, Mary Jones")
           .field(hf::kNotes, 65, "Burned corner")
           .slot(0, 1)
           .slot(1, 2)
           .bytes,
       page("1860", "NY", "Kings", "10").slot(0, 3).slot(1, 4).bytes,
       page("1850", "A", "Madison", "9").bytes,
       page("1850", "AL", "MADISON", "  9").slot(0, 5).bytes},
      {entry_bytes(2, "SMITH", "S530", "John"), entry_bytes(2, "BROWN", "B650", "Mary"),
       entry_bytes(3, "SMITHE", "S530", "William"), entry_bytes(3, "JONES", "J520", "Sarah"),
       entry_bytes(5, "SMYTH", "S530", "Ann")});
}

struct ScanCase {
  // Becomes the last part of the test's name, so it must be unique within its list and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::function<void(SearchCriteria&)> fill;
  std::vector<std::uint16_t> found;
};

// The headers of `data` that the case's criteria find.
std::vector<std::uint16_t> found_in(SearchDatabase data, const ScanCase& c) {
  // Starting from a blank form lets a case set just the criteria it is about.
  SearchCriteria criteria = blank_criteria();
  c.fill(criteria);
  return scan_headers(data.db(), prepare_criteria(criteria));
}

class HeaderScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(HeaderScanTest, FindsTheHeadersThatPassEveryGivenCriterion) {
  EXPECT_EQ(found_in(sample_database(), GetParam()), GetParam().found);
}

const ScanCase kCases[] = {
    {"AllBlank", [](SearchCriteria&) {}, {2, 3, 4, 5}},
    {"StateIgnoresCase", [](SearchCriteria& c) { type(c.state, "al"); }, {2, 5}},
    {"OneLetterState", [](SearchCriteria& c) { type(c.state, "A"); }, {4}},
    {"StateFails", [](SearchCriteria& c) { type(c.state, "OH"); }, {}},
    {"CountyIgnoresCase", [](SearchCriteria& c) { type(c.county, "madison"); }, {2, 4, 5}},
    {"CountyWholeField", [](SearchCriteria& c) { type(c.county, "Madi"); }, {}},
    {"PageNoExact", [](SearchCriteria& c) { type(c.page_no, "9"); }, {2, 4}},
    {"PageNoWithSpaces", [](SearchCriteria& c) { type(c.page_no, "  9"); }, {5}},
    {"Year", [](SearchCriteria& c) { type(c.year, "1860"); }, {3}},
    {"YearOfThreeDigits", [](SearchCriteria& c) { type(c.year, "185"); }, {}},
    {"NeighborsSecondLine", [](SearchCriteria& c) { type(c.neighbors, "jones"); }, {2}},
    {"NeighborsFails", [](SearchCriteria& c) { type(c.neighbors, "smith"); }, {}},
    {"NotesLowerCased", [](SearchCriteria& c) { type(c.notes, "BURNED"); }, {2}},
    {"SurnameWholeField", [](SearchCriteria& c) { type(c.surname, "smith"); }, {2}},
    {"SurnameFails", [](SearchCriteria& c) { type(c.surname, "SMIT"); }, {}},
    {"SoundexFindsEveryCode",
     [](SearchCriteria& c) {
       // SMYTH codes to S530 (M is 5, T is 3, then a filling zero), the code stored for SMITH,
       // SMITHE and SMYTH on pages 2, 3 and 5.
       type(c.surname, "SMYTH");
       type(c.soundex_wanted, "y");
     },
     {2, 3, 5}},
    {"SoundexReplacesTheSurname",
     [](SearchCriteria& c) {
       // Smithson codes to S532, as its second s adds a 2 after the 5 and the 3. The stored S530
       // differs in the last digit, so the whole code has to match.
       type(c.surname, "Smithson");
       type(c.soundex_wanted, "Y");
     },
     {}},
    {"SoundexWithBlankSurname",
     [](SearchCriteria& c) { type(c.soundex_wanted, "Y"); },
     {2, 3, 4, 5}},
    {"SoundexNotWanted",
     [](SearchCriteria& c) {
       // With N the surname is compared as text, so pages 2 and 3 are left out although their
       // surnames share its code.
       type(c.surname, "SMYTH");
       type(c.soundex_wanted, "N");
     },
     {5}},
    {"OtherNamesInside", [](SearchCriteria& c) { type(c.other_names, "ILL"); }, {3}},
    {"EntryCriteriaOnOneEntry",
     [](SearchCriteria& c) {
       // Both criteria are met by person 1, John SMITH.
       type(c.surname, "SMITH");
       type(c.other_names, "John");
     },
     {2}},
    {"EntryCriteriaOnDifferentEntries",
     [](SearchCriteria& c) {
       // Page 2 has a SMITH and a Mary, but they are persons 1 and 2. No single entry meets both
       // criteria, so the page is not found.
       type(c.surname, "SMITH");
       type(c.other_names, "Mary");
     },
     {}},
    {"HeaderAndEntryCriteria",
     [](SearchCriteria& c) {
       // The state passes pages 2 and 5 and the code passes 2, 3 and 5; the header must pass both,
       // which drops page 3 in NY.
       type(c.state, "AL");
       type(c.surname, "smyth");
       type(c.soundex_wanted, "y");
     },
     {2, 5}},
};

INSTANTIATE_TEST_SUITE_P(Criteria, HeaderScanTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Header 2: accents in the county, neighbours, notes and names; 3: MÜLLER
// with the code stored before accents were folded (MÜ46); 4: Peña, stored
// in small letters; 5: PENA without its accent.
SearchDatabase accented_database() {
  // Some literals are cut in two after a hex escape because the escape takes in every hex digit
  // that follows: in "\xa4a" the a would count as part of the number. Where the next letter is not
  // a hex digit, as in "M\x9aLLER", no cut is needed.
  return SearchDatabase({page("1850", "NM",
                              "Do\xa4"
                              "a Ana",
                              "1")  // Doña Ana
                             .field(hf::kNeighbors0, 65,
                                    "Jos\x82 Pe\xa4"
                                    "a")
                             .field(hf::kNotes, 65, "\x90glise burned")
                             .slot(0, 1)
                             .bytes,
                         page("1850", "IL", "Cook", "2").slot(0, 2).bytes,
                         page("1850", "NM", "Taos", "3").slot(0, 3).bytes,
                         page("1850", "NM", "Taos", "4").slot(0, 4).bytes},
                        {entry_bytes(2,
                                     "PE\xa5"
                                     "A",
                                     "P500", "Jos\x82"),
                         entry_bytes(3, "M\x9aLLER",
                                     "M\x9a"
                                     "46",
                                     "Anna"),
                         entry_bytes(4,
                                     "Pe\xa4"
                                     "a",
                                     "P500", "Ana"),
                         entry_bytes(5, "PENA", "P500", "Juan")});
}

class AccentScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(AccentScanTest, AccentsCountNoMoreThanCase) {
  EXPECT_EQ(found_in(accented_database(), GetParam()), GetParam().found);
}

const ScanCase kAccentCases[] = {
    {"SurnameWithoutAccent", [](SearchCriteria& c) { type(c.surname, "PENA"); }, {2, 4, 5}},
    {"SurnameWithAccent",
     [](SearchCriteria& c) {
       // The accent is ignored on both sides, so this also finds the PENA stored without one and
       // the surnames in the other letter case.
       type(c.surname,
            "pe\xa4"
            "a");
     },
     {2, 4, 5}},
    {"SoundexCodesAStoredSurnameAnew",
     [](SearchCriteria& c) {
       // MILLER codes to M460, with the double L counted once. The code stored on page 3 has an
       // accented second character and could not equal that; the page is found because its
       // surname, MÜLLER, also gives M460.
       type(c.surname, "MILLER");
       type(c.soundex_wanted, "Y");
     },
     {3}},
    {"SoundexOfAnotherSpelling",
     [](SearchCriteria& c) {
       // The added E is a vowel and has no digit, so the code is again M460.
       type(c.surname, "MUELLER");
       type(c.soundex_wanted, "Y");
     },
     {3}},
    {"SoundexOfTheAccentedSpelling",
     [](SearchCriteria& c) {
       // The typed surname is folded before it is coded too, so its small accented letter does not
       // get into the code.
       type(c.surname, "M\x81ller");
       type(c.soundex_wanted, "Y");
     },
     {3}},
    {"OtherNames", [](SearchCriteria& c) { type(c.other_names, "jose"); }, {2}},
    {"County", [](SearchCriteria& c) { type(c.county, "DONA ANA"); }, {2}},
    {"Neighbors", [](SearchCriteria& c) { type(c.neighbors, "pena"); }, {2}},
    {"Notes", [](SearchCriteria& c) { type(c.notes, "eglise"); }, {2}},
};

INSTANTIATE_TEST_SUITE_P(Accents, AccentScanTest, testing::ValuesIn(kAccentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A code stored before accents were folded, beside a surname whose first
// letter is accented: the surname is coded anew from its base letter, and
// a surname that begins with another letter is not found by the code.
TEST(HeaderScan, SoundexCodesASurnameWithAnAccentedFirstLetterAnew) {
  // The digits 140 are the same on all three pages, so only the first letter can tell them apart.
  // The surname on page 2 folds to UBEL and codes to U140 like the one on page 3, while the one on
  // page 4 begins with another base letter.
  SearchDatabase data({page("1850", "NM", "Taos", "1").slot(0, 1).bytes,
                       page("1850", "NM", "Taos", "2").slot(0, 2).bytes,
                       page("1850", "NM", "Taos", "3").slot(0, 3).bytes},
                      {entry_bytes(2,
                                   "\x9a"
                                   "BEL",
                                   "\x9a"
                                   "140",
                                   "Anna"),
                       entry_bytes(3, "UBEL", "U140", "Hans"),
                       entry_bytes(4,
                                   "\x8e"
                                   "BEL",
                                   "\x8e"
                                   "140",
                                   "Karl")});
  SearchCriteria criteria = blank_criteria();
  type(criteria.surname, "UBEL");
  type(criteria.soundex_wanted, "Y");
  EXPECT_EQ(scan_headers(data.db(), prepare_criteria(criteria)),
            (std::vector<std::uint16_t>{2, 3}));
}

TEST(HeaderScan, OnlyTheScratchHeaderFindsNothing) {
  SearchDatabase data({}, {});
  // Blank criteria would pass any page, so an empty result shows that the scan leaves out the
  // scratch header.
  EXPECT_TRUE(scan_headers(data.db(), prepare_criteria(blank_criteria())).empty());
}

TEST(SearchCriteria, OnlyYOrLowerYCancels) {
  SearchCriteria c = blank_criteria();
  // An untouched form does not cancel. The same criteria are used for the steps below, as type
  // replaces the earlier answer.
  EXPECT_FALSE(cancel_requested(c));
  type(c.cancel, "y");
  EXPECT_TRUE(cancel_requested(c));
  type(c.cancel, "Y");
  EXPECT_TRUE(cancel_requested(c));
  type(c.cancel, "n");
  EXPECT_FALSE(cancel_requested(c));
}

}  // namespace
