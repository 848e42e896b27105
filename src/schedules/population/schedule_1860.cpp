/*
 * Supplies the 1860 form as constant tables from which packing, letter strip and page box all
 * follow. The personal estate column, absent in 1850, moves every later column along in both row
 * and record, so a record can only be read with the schedule of its own year.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// F and M ask for offset 20, where the view ends at position 97, the last of the 98-character row;
// C and E return it to 0.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Age", 0, age, "age", 4},
    {'D', 1, "D     Sex", kKeepOffset, upper_case, "sex"},
    {'E', 1, "E     White - Color, Black, or Mulatto", 0, upper_case, "color"},
    {'F', 13, "F     Prof., Occu., or Trade of Each Person, M & F, Over 15 Years of Age", 20, words,
     "occupation"},
    {'G', 7, "G     Value of Real Estate", kKeepOffset, none, "real_estate"},
    {'H', 7, "H     Value of Personal Estate", kKeepOffset, none, "personal_estate"},
    {'I', 7, "I     Place of Birth,  Naming the State, Territory, or Country", kKeepOffset,
     upper_case, "birthplace"},
    {'J', 1, "J     Married Within the Year", kKeepOffset, none, "married_in_year"},
    {'K', 1, "K     Attended School within the Year", kKeepOffset, none, "school_in_year"},
    {'L', 1, "L     Persons Over 20 Years of Age Who Cannot Read & Write", kKeepOffset, none,
     "cannot_read_write"},
    {'M', 7, "M     Whether Deaf and Dumb, Blind, Insane, Idiotic, Pauper, or Convict", 20, none,
     "disability", 2},
};

constexpr auto kColumns = population_columns(kOwnColumns);
// Letters stand at row offset plus shift: the age's C at 37 + 4 = 41, M at 91 + 2 = 93.
constexpr auto kStrip = make_column_strip<123>(kColumns);

// Padding brings each line to 100 characters, the box width; a changed column width means
// respacing these.
constexpr HeaderLine kHeaderLines[] = {
    {"%c (written)Page No: %-5s  Township: %-20s  County: %-20s  State: %2s %c\n",
     {written_page_no, district, county, state}},
    {"%c Date: %-15s                       Ass't Marshall: %-15s                      %c\n",
     {date, enumerator}},
    {"%c Post Office: %-20s  Dwelling No: %-5s  Family No: %-5s  (printed)Page No: %-5s %c\n",
     {post_office_or_city, dwelling_no, family_no, printed_page_no}},
};
}  // namespace

extern const PopulationSchedule kSchedule1860{1860, kColumns, strip_text(kStrip), kHeaderLines};
