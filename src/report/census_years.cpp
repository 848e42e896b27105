/*
 * Keeps one constant table of the census years, from which both the search by year and the list of
 * year texts are answered.
 */
#include "report/census_years.h"

#include <array>

#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"

namespace {
// Fills the page of a population year, so test `household` before using `household_page` as an
// index.
constexpr int kNoPage = -1;

// Each row sets just one of the two schedule pointers.
const std::array<CensusYear, 13> kCensusYears = {{
    {1790, &kSchedule1790, 0, nullptr},
    {1800, &kSchedule1800, 1, nullptr},
    {1810, &kSchedule1810, 2, nullptr},
    {1820, &kSchedule1820, 3, nullptr},
    {1830, &kSchedule1830, 4, nullptr},
    {1840, &kSchedule1840, 5, nullptr},
    {1850, nullptr, kNoPage, &kSchedule1850},
    {1860, nullptr, kNoPage, &kSchedule1860},
    {1870, nullptr, kNoPage, &kSchedule1870},
    {1880, nullptr, kNoPage, &kSchedule1880},
    {1900, nullptr, kNoPage, &kSchedule1900},
    {1910, nullptr, kNoPage, &kSchedule1910},
    {1920, nullptr, kNoPage, &kSchedule1920},
}};

// The length 13 must stay the table's own, since the loop counts table rows while it fills
// `texts`.
std::array<std::string, 13> year_texts() {
  std::array<std::string, 13> texts;
  for (std::size_t i = 0; i < kCensusYears.size(); ++i) {
    texts[i] = std::to_string(kCensusYears[i].year);
  }
  return texts;
}
}  // namespace

std::span<const CensusYear> census_years() { return kCensusYears; }

const CensusYear* find_census_year(int year) {
  for (const CensusYear& y : kCensusYears) {
    if (y.year == year) return &y;
  }
  return nullptr;
}

std::span<const std::string> census_year_texts() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::array<std::string, 13> texts = year_texts();
  return texts;
}
