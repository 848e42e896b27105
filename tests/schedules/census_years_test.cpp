/*
 * Holds the program's list of census years to figures kept here. One test walks the list for its
 * years, forms, schedules and lookups; the other two walk it again and compare column strips and
 * record offsets with the tables below. A year has either a household or a population schedule, so
 * visit_schedule picks the branch, and a running count pairs each year of the wanted kind with the
 * next table row. The rows must therefore stand in the order of census_years().
 */
#include "schedules/census_years.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedules/schedule_pages.h"

namespace {

// Each population year's strip of column letters and its columns' offsets
// in the person record as the tables gave them before they were computed
// from the columns.
struct PopulationFigures {
  int year;
  // Blanks count, the trailing ones too, since the whole strip is compared.
  std::string_view strip;
  // One offset per letter of the strip, in the same order: 1850 has the letters A to L and twelve
  // offsets.
  std::vector<int> offsets;
};

// A strip that spans two source lines is one string, so a blank at the break belongs to it. Where
// a year has more columns than letters the strip goes on with digits: 1900 ends in 0 and 1, 1910
// in 1 to 5.
const PopulationFigures kPopulationFigures[] = {
    {1850,
     "A                    B                   C D E F             G       H       I J K L         "
     "                                                                           ",
     {6, 32, 48, 54, 56, 58, 72, 80, 88, 90, 92, 94}},
    {1860,
     "A                    B                   C D E F             G       H       I       J K L   "
     "M                             ",
     {6, 32, 48, 54, 56, 58, 72, 80, 88, 96, 98, 100, 102}},
    {1870,
     "A                    B                   C D E F             G       H       I       J K L   "
     "M   N O P Q R S               ",
     {6, 32, 48, 54, 56, 58, 72, 80, 88, 96, 98, 100, 104, 108, 110, 112, 114, 116, 118}},
    {1880,
     "A                    B               C D E     F   G     H I J K L             M  N          "
     "O P Q R S T U V W       X       Y                                 ",
     {6,  32,  48,  50,  52,  58,  62,  68,  70,  72,  74,  76, 90,
      93, 104, 106, 108, 110, 112, 114, 116, 118, 120, 128, 136}},
    {1900,
     "A                    B               C     D E F   G       H  I J  K  L  M       N       O   "
     "    P    Q   R S             T  U  V W X Y Z 0 1    ",
     {6,   32,  48,  54,  56,  58,  62,  67,  73,  75,  78,  81,  84,  92,
      100, 108, 113, 117, 119, 133, 136, 139, 141, 143, 145, 147, 149, 151}},
    {1910,
     "A                    B               C     D E    F  G H  I  J  K       L       M       N    "
     "O P       Q             R     S     T U  V W X Y Z 1 2     3 4 5       ",
     {6,   32,  48,  54,  56,  58,  64,  66,  69,  72,  75,  83,  91,  99,  104, 106,
      114, 128, 134, 140, 142, 145, 147, 149, 151, 153, 155, 157, 163, 165, 167}},
    {1920,
     "A                    B               C     D E F G     H I J    K L    M N O P       Q       "
     "R       S       T       U       V W             X     Y     Z     ",
     {6,  32, 48, 54, 56,  58,  60,  62,  68,  70,  75,  77,  82,
      84, 86, 88, 96, 104, 112, 120, 128, 136, 138, 152, 158, 164}},
};

// Each household year's field offsets as the tables gave them before they
// were computed from the fields.
struct HouseholdFigures {
  int year;
  std::vector<int> offsets;
};

// Offsets mostly rise by one, as a count takes one byte. In 1840 they jump from 98 to 134 and then
// to 146, which leaves 36 and 12 bytes for the two fields there.
const HouseholdFigures kHouseholdFigures[] = {
    {1790, {6, 32, 48, 49, 50, 51, 52}},
    {1800, {6, 32, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
    {1810, {6, 32, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
    {1820, {6,  32, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
            63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}},
    {1830,
     {6,  32, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,  59,  60,  61,  62,  63,  64,  65, 66,
      67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,  80,  81,  82,  83,  84,  85,  86, 87,
      88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107}},
    {1840,
     {6,   32,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,
      64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,
      82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  134,
      146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163}},
};

// Gives null for a household year, which lets a caller skip it. The first lambda spells out its
// return type because a bare nullptr would not have the pointer type that the second one returns.
const PopulationSchedule* population_of(const CensusYear& year) {
  return visit_schedule(
      year, [](const HouseholdSchedule&) -> const PopulationSchedule* { return nullptr; },
      [](const PopulationSchedule& s) { return &s; });
}

TEST(CensusYears, EveryYearHasItsFormAndItsSchedule) {
  const std::vector<int> household_years = {1790, 1800, 1810, 1820, 1830, 1840};
  std::vector<int> years;
  std::vector<int> households;
  for (const CensusYear& year : census_years()) {
    SCOPED_TRACE(year.year);
    years.push_back(year.year);
    ASSERT_NE(year.form, nullptr);
    EXPECT_FALSE(year.form->lines.empty());
    const int schedule_year = visit_schedule(
        year,
        [&](const HouseholdSchedule& s) {
          // Compared before the push, so the index must equal the number of household years
          // already met: 0 for 1790, 5 for 1840.
          EXPECT_EQ(household_index(s), households.size());
          households.push_back(s.year);
          return s.year;
        },
        [](const PopulationSchedule& s) { return s.year; });
    EXPECT_EQ(schedule_year, year.year);
    // Addresses are compared: the lookup must give the entry of the list itself, not an equal
    // copy.
    EXPECT_EQ(find_census_year(year.year), &year);
  }
  EXPECT_EQ(years, (std::vector<int>{1790, 1800, 1810, 1820, 1830, 1840, 1850, 1860, 1870, 1880,
                                     1900, 1910, 1920}));
  EXPECT_EQ(households, household_years);
  // A page set needs one household slot for each household year, six in all, to match the indexes
  // 0 to 5 checked above.
  EXPECT_EQ(SchedulePages{}.household.size(), household_years.size());
  // Years before the first, between two entries, at the gap between 1880 and 1900, and after the
  // last have no entry.
  for (const int year : {0, 1780, 1791, 1890, 1930}) EXPECT_EQ(find_census_year(year), nullptr);
  const std::span<const std::string> texts = census_year_texts();
  // Stops the test here on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(texts.size(), years.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], std::to_string(years[i]));
}

TEST(CensusYears, PopulationStripsAndOffsetsAreThoseTheTablesGave) {
  std::size_t seen = 0;
  for (const CensusYear& year : census_years()) {
    const PopulationSchedule* s = population_of(year);
    // A household year is passed over without moving the count, so the next population year still
    // meets its own row.
    if (s == nullptr) continue;
    SCOPED_TRACE(year.year);
    ASSERT_LT(seen, std::size(kPopulationFigures));
    const PopulationFigures& want = kPopulationFigures[seen++];
    EXPECT_EQ(want.year, year.year);
    EXPECT_EQ(s->column_strip, want.strip);
    std::vector<int> offsets;
    for (const PopulationColumn& c : s->columns) offsets.push_back(c.offset);
    EXPECT_EQ(offsets, want.offsets);
  }
  // Catches a population year missing from the list, which the loop alone would not notice.
  EXPECT_EQ(seen, std::size(kPopulationFigures));
}

TEST(CensusYears, HouseholdOffsetsAreThoseTheTablesGave) {
  std::size_t seen = 0;
  for (const CensusYear& year : census_years()) {
    visit_schedule(
        year,
        [&](const HouseholdSchedule& s) {
          SCOPED_TRACE(year.year);
          // A failed assertion returns from this lambda only, and the walk goes on with the next
          // year. It also needs the lambda to return nothing.
          ASSERT_LT(seen, std::size(kHouseholdFigures));
          const HouseholdFigures& want = kHouseholdFigures[seen++];
          EXPECT_EQ(want.year, year.year);
          std::vector<int> offsets;
          for (const HouseholdField& f : s.fields) offsets.push_back(f.offset);
          EXPECT_EQ(offsets, want.offsets);
        },
        [](const PopulationSchedule&) {});
  }
  EXPECT_EQ(seen, std::size(kHouseholdFigures));
}

}  // namespace
