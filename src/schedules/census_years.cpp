/*
 * Answers questions about a census year from its row in kCensusYears: which row it is, how many
 * entries its page has, and how the years read as text. The page counts for headers look up the
 * row first and then share one rule, in which a missing row is a case of its own.
 */
#include "schedules/census_years.h"

#include <array>

#include "store/header_slots.h"

namespace {
std::array<std::string, std::size(kCensusYears)> year_texts() {
  std::array<std::string, std::size(kCensusYears)> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(kCensusYears[i].year);
  return texts;
}
}  // namespace

const CensusYear* find_census_year(int year) {
  const auto found = std::ranges::find(kCensusYears, year, &CensusYear::year);
  return found == std::end(kCensusYears) ? nullptr : found;
}

std::size_t page_entry_count(const CensusYear* year, std::size_t filled) {
  if (year == nullptr) return filled;
  // The minimum keeps an empty household page at 0: 0 filled slots give 0 and 3 give 1, while 3 on
  // a population page stay 3.
  return visit_schedule(
      *year, [&](const HouseholdSchedule&) { return std::min<std::size_t>(filled, 1); },
      [&](const PopulationSchedule&) { return filled; });
}

std::size_t page_entry_count(const HeaderRecord& header) {
  return page_entry_count(find_census_year(header_year(header)), entry_count(header));
}

std::size_t page_entry_count(const std::uint8_t* header) {
  return page_entry_count(find_census_year(header_year(header)), slot_count(header));
}

std::string census_year_span() {
  return std::to_string(census_years().front().year) + " to " +
         std::to_string(census_years().back().year);
}

std::string census_year_span_and_gaps() {
  std::string span = census_year_span();
  // Steps by decades from the first row, so a year off that step would go unnoticed.
  for (int year = census_years().front().year; year < census_years().back().year; year += 10) {
    if (find_census_year(year) == nullptr) span += ", no " + std::to_string(year);
  }
  return span;
}

std::span<const std::string> census_year_texts() {
  static const std::array<std::string, std::size(kCensusYears)> texts = year_texts();
  return texts;
}

// Matches by address, so `s` must be the very object a row points to: 1810 gives 2. An unlisted
// schedule gives 6, one past the last index.
std::size_t household_index(const HouseholdSchedule& s) {
  std::size_t index = 0;
  for (const CensusYear& y : kCensusYears) {
    const auto* household = std::get_if<const HouseholdSchedule*>(&y.schedule);
    if (household == nullptr) continue;
    if (*household == &s) break;
    ++index;
  }
  return index;
}
