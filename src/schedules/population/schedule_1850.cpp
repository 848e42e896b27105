#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

constexpr ColumnSpec kColumns[] = {
    // letter, width, offset, description, scroll offset, finishing rule, short name
    {'A', 20, 6, "A     Lastname", 0, surname, "lastname"},
    {'B', 15, 32, "B     Firstname", kKeepOffset, words, "firstname"},
    {'C', 5, 48, "C     Age", kKeepOffset, age, "age"},
    {'D', 1, 54, "D     Sex", kKeepOffset, upper_case, "sex"},
    {'E', 1, 56, "E     Color - White, Black, or Mulatto", 0, upper_case, "color"},
    {'F', 13, 58, "F     Profession, Occupation, or Trade of Each Male Over 15 Years of AGe", 12,
     words, "occupation"},
    {'G', 7, 72, "G     Value of Real Estate Owned", kKeepOffset, none, "real_estate"},
    {'H', 7, 80, "H     Place of Birth.  Naming the State, Territory, or Country", kKeepOffset,
     upper_case, "birthplace"},
    {'I', 1, 88, "I     Married Within the Year", kKeepOffset, none, "married_in_year"},
    {'J', 1, 90, "J     Attended School within the Year", kKeepOffset, none, "school_in_year"},
    {'K', 1, 92, "K     Persons Over 20 Years of Age Who Cannot Read & Write", kKeepOffset, none,
     "cannot_read_write"},
    {'L', 7, 94, "L     Whether Deaf and Dumb, Blind, Insane, Idiotic, Pauper, or Convict", 12,
     none, "disability"},
};

// C stands over the last character of the age column.
constexpr auto kStrip =
    make_column_strip<168>(kColumns, {0, 21, 41, 43, 45, 47, 61, 69, 77, 79, 81, 83});

constexpr HeaderLine kHeaderLines[] = {
    {"%c  District: %-20s       County: %-20s       State: %-2s       %c\n",
     {district, county, state}},
    {"%c  Date: %-15s                  Ass't Marshall: %-15s                  %c\n",
     {date, enumerator}},
    {"%c  Dwelling No: %-5s          Family No:  %-5s          (printed)Page No: %-5s          "
     "%c\n",
     {dwelling_no, family_no, printed_page_no}},
};
}  // namespace

extern const PopulationSchedule kSchedule1850{1850, kColumns, strip_text(kStrip), kHeaderLines};
