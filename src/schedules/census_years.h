#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "schedules/headers/header_form.h"
#include "schedules/household/household_schedule.h"
#include "schedules/population/population_schedule.h"
#include "store/header_record.h"

// A census year enters one household under each header (1790 to 1840) or
// the persons of a population page (1850 to 1920).
using CensusSchedule = std::variant<const HouseholdSchedule*, const PopulationSchedule*>;

// A row of the one table of the census years: the year, the census day the
// law set for it (as GEDCOM writes a date), the form of its headers and its
// schedule. Everything that acts by census year looks the
// year up here; a new census year is its schedule's table and a row below.
struct CensusYear {
  int year;
  std::string_view census_day;
  const HeaderForm* form;
  CensusSchedule schedule;
};

inline constexpr CensusYear kCensusYears[] = {
    {1790, "2 AUG 1790", &kHouseholdHeaderForm, &kSchedule1790},
    {1800, "4 AUG 1800", &kHouseholdHeaderForm, &kSchedule1800},
    {1810, "6 AUG 1810", &kHouseholdHeaderForm, &kSchedule1810},
    {1820, "7 AUG 1820", &kHouseholdHeaderForm, &kSchedule1820},
    {1830, "1 JUN 1830", &kHouseholdHeaderForm, &kSchedule1830},
    {1840, "1 JUN 1840", &kHouseholdHeaderForm, &kSchedule1840},
    {1850, "1 JUN 1850", &kHeaderForm1850, &kSchedule1850},
    {1860, "1 JUN 1860", &kHeaderForm1860And1870, &kSchedule1860},
    {1870, "1 JUN 1870", &kHeaderForm1860And1870, &kSchedule1870},
    {1880, "1 JUN 1880", &kHeaderForm1880, &kSchedule1880},
    {1900, "1 JUN 1900", &kHeaderForm1900To1920, &kSchedule1900},
    {1910, "15 APR 1910", &kHeaderForm1900To1920, &kSchedule1910},
    {1920, "1 JAN 1920", &kHeaderForm1900To1920, &kSchedule1920},
};

inline constexpr std::size_t kHouseholdYearCount =
    static_cast<std::size_t>(std::ranges::count_if(kCensusYears, [](const CensusYear& y) {
      return std::holds_alternative<const HouseholdSchedule*>(y.schedule);
    }));

// The census years in order, 1790 first.
constexpr std::span<const CensusYear> census_years() {
  return kCensusYears;
}
// The census year `year` names, or nullptr for a year of no census.
const CensusYear* find_census_year(int year);
// The census years as a message gives them: "1790 to 1920", and with the
// years of the decades between in which there was none, "1790 to 1920, no
// 1890".
std::string census_year_span();
std::string census_year_span_and_gaps();
// The years as the year list of the Add command shows them.
std::span<const std::string> census_year_texts();
// How many of a page's `filled` slots (those before the first empty one)
// are its entries. A household year's page holds one household, in its
// first slot, however many slots damage has filled: the screen, O, the
// exports and the search all read that one. A page of no census year
// (`year` null) keeps every slot.
std::size_t page_entry_count(const CensusYear* year, std::size_t filled);
// The same for a header, decoded or as its record's bytes.
std::size_t page_entry_count(const HeaderRecord& header);
std::size_t page_entry_count(const std::uint8_t* header);

// The place of a household year among the household years, in order.
std::size_t household_index(const HouseholdSchedule& s);

// Calls `household` or `population` with the year's schedule and answers
// what it answers: the one place the kinds of census year part.
template <typename Household, typename Population>
decltype(auto) visit_schedule(const CensusYear& year, Household&& household,
                              Population&& population) {
  return std::visit(
      [&](const auto* schedule) -> decltype(auto) {
        if constexpr (std::is_same_v<decltype(schedule), const HouseholdSchedule*>) {
          return household(*schedule);
        } else {
          return population(*schedule);
        }
      },
      year.schedule);
}
