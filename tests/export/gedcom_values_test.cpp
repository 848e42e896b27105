/*
 * Checks the small conversions from census text to export values: a page's date, an age and a
 * state code. Each has its own answer for text it cannot read: the census day, an empty string, or
 * the text as typed.
 */
#include "export/gedcom_values.h"

#include <gtest/gtest.h>

namespace {
struct DateCase {
  const char* page_date;
  int year;
  const char* date;
};

TEST(GedcomValues, APageDateWithinTheCensusYearElseTheCensusDay) {
  // A date that is no real day, as 31 June or month 13, falls back like one outside the census
  // year.
  const DateCase cases[] = {
      {"7 Jun 1880", 1880, "7 JUN 1880"}, {"June 7, 1880", 1880, "7 JUN 1880"},
      {"6/7/1880", 1880, "7 JUN 1880"},   {"2 June 1900", 1900, "2 JUN 1900"},
      {"7 Jun 1881", 1880, "1 JUN 1880"}, {"31 Jun 1880", 1880, "1 JUN 1880"},
      {"sometime", 1790, "2 AUG 1790"},   {"", 1800, "4 AUG 1800"},
      {"", 1810, "6 AUG 1810"},           {"", 1820, "7 AUG 1820"},
      {"", 1830, "1 JUN 1830"},           {"", 1870, "1 JUN 1870"},
      {"", 1910, "15 APR 1910"},          {"", 1920, "1 JAN 1920"},
      {"Jan 5 1920", 1920, "5 JAN 1920"}, {"13/1/1910", 1910, "15 APR 1910"},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(census_date(c.page_date, *find_census_year(c.year)), c.date)
        << c.page_date << " " << c.year;
  }
}

TEST(GedcomValues, AgesInYearsOrMonthsAndNothingElse) {
  // Months count only as twelfths below a whole year: "11/12" is 11m, while "12/12" and "3/4" give
  // nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"45", "45y"}, {"0", "0y"},   {"3/12", "3m"}, {"11/12", "11m"}, {"12/12", ""},
      {"3/4", ""},   {"abt 5", ""}, {"", ""},       {"5?", ""},
  };
  for (const auto& [age, gedcom] : cases) EXPECT_EQ(gedcom_age(age), gedcom) << age;
}

TEST(GedcomValues, StatesWrittenOutAnUnknownCodeAsTyped) {
  EXPECT_EQ(state_name("IL"), "Illinois");
  EXPECT_EQ(state_name("DC"), "District of Columbia");
  EXPECT_EQ(state_name("Q"), "Q");
}
}  // namespace
