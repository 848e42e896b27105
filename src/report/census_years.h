#pragma once

#include <span>
#include <string>

struct HouseholdSchedule;
struct PopulationSchedule;

// The one table of the census years: for each year the module that serves
// it. A household year (1790 to 1840) has a household schedule and its own
// page among SchedulePages::household; a population year (1850 to 1920) a
// population schedule. Everything that acts by census year looks it up here.
struct CensusYear {
  int year;
  const HouseholdSchedule* household;
  int household_page;
  const PopulationSchedule* population;
};

// The thirteen census years in order, 1790 first.
std::span<const CensusYear> census_years();
// The census year `year` names, or nullptr for a year of no census.
const CensusYear* find_census_year(int year);
// The years as the year list of the Add command shows them.
std::span<const std::string> census_year_texts();
