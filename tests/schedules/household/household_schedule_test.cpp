#include "schedules/household/household_schedule.h"

#include <gtest/gtest.h>

namespace {

TEST(HouseholdSchedule, EveryHouseholdYearHasItsSchedule) {
  for (const int year : {1790, 1800, 1810, 1820, 1830, 1840}) {
    ASSERT_NE(household_schedule(year), nullptr) << year;
    EXPECT_EQ(household_schedule(year)->year, year);
  }
  for (const int year : {0, 1780, 1850, 1920}) EXPECT_EQ(household_schedule(year), nullptr) << year;
}

}  // namespace
