/*
 * Builds the 1850 schedule at compile time: the year's own columns are packed behind the two name
 * columns, and the letter strip is drawn from the packed result. Table order and widths decide
 * where each text lies in a stored record, so changing either would misread records already
 * written.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// Offset 12 shows row positions 12 to 89, the end of the 90-character row; E's 0 brings the left
// end back.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Age", kKeepOffset, age, "age", 4},
    {'D', 1, "D     Sex", kKeepOffset, upper_case, "sex"},
    {'E', 1, "E     Color - White, Black, or Mulatto", 0, upper_case, "color"},
    {'F', 13, "F     Profession, Occupation, or Trade of Each Male Over 15 Years of AGe", 12, words,
     "occupation"},
    {'G', 7, "G     Value of Real Estate Owned", kKeepOffset, none, "real_estate"},
    {'H', 7, "H     Place of Birth.  Naming the State, Territory, or Country", kKeepOffset,
     upper_case, "birthplace"},
    {'I', 1, "I     Married Within the Year", kKeepOffset, none, "married_in_year"},
    {'J', 1, "J     Attended School within the Year", kKeepOffset, none, "school_in_year"},
    {'K', 1, "K     Persons Over 20 Years of Age Who Cannot Read & Write", kKeepOffset, none,
     "cannot_read_write"},
    {'L', 7, "L     Whether Deaf and Dumb, Blind, Insane, Idiotic, Pauper, or Convict", 12, none,
     "disability"},
};

constexpr auto kColumns = population_columns(kOwnColumns);
constexpr auto kStrip = make_column_strip<168>(kColumns);

// With fields at their widths each line prints 92 characters, the 90 of the row and two frame
// characters.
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
