/*
 * Defines the 1880 population form as constant data. The year's own columns are expanded into
 * kColumns, and that one table feeds both the text strip and the schedule object, so a changed row
 * reaches both. The header lines are a separate table that joins them only in kSchedule1880, the
 * one name visible outside.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// A scroll offset is given only where the view has to move: E sets 0, H 21, L 37 and O 54, and the
// columns between keep what was last set. Y repeats O's 54, so it sets that position itself even
// when it is not reached by way of O. Each description opens with its column's letter, so the two
// must change together.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 1, "C     Color - White,W; Black,B; Mulatto,Mu; Chinese,C; Indian,I", kKeepOffset,
     upper_case, "color"},
    {'D', 1, "D     Sex", kKeepOffset, upper_case, "sex"},
    {'E', 5, "E     Age at Last Birthday Prior to June 1, 1880", 0, age, "age"},
    {'F', 3, "F     If Born Within the Census Year, Give the Month", kKeepOffset, none,
     "birth_month"},
    {'G', 5, "G     Relationship of Each Person to the Head of This Family", kKeepOffset, none,
     "relationship"},
    {'H', 1, "H     Single", 21, none, "single"},
    {'I', 1, "I     Married", kKeepOffset, none, "married"},
    {'J', 1, "J     Widowed, Divorced,D", kKeepOffset, none, "widowed_divorced"},
    {'K', 1, "K     Married During Census Year?", kKeepOffset, none, "married_in_year"},
    {'L', 13, "L     Profession, Occupation, or Trade of Each Person, Male or Female", 37, words,
     "occupation"},
    {'M', 2, "M     Number of Months This Person has been Unemployed During the Census Year",
     kKeepOffset, none, "months_unemployed"},
    {'N', 10, "N     Is the Person Sick or Temporarily Disabled?", kKeepOffset, none,
     "sick_disabled"},
    {'O', 1, "O     Blind", 54, none, "blind"},
    {'P', 1, "P     Deaf and Dumb", kKeepOffset, none, "deaf_dumb"},
    {'Q', 1, "Q     Idiotic", kKeepOffset, none, "idiotic"},
    {'R', 1, "R     Insane", kKeepOffset, none, "insane"},
    {'S', 1, "S     Maimed, Crippled, Bedridden or Otherwise Disabled", kKeepOffset, none,
     "maimed"},
    {'T', 1, "T     Attended School Within the Census Year", kKeepOffset, none, "school_in_year"},
    {'U', 1, "U     Cannot Read", kKeepOffset, none, "cannot_read"},
    {'V', 1, "V     Cannot Write", kKeepOffset, none, "cannot_write"},
    {'W', 7, "W     Place of Birth of This Person", kKeepOffset, upper_case, "birthplace"},
    {'X', 7, "X     Place of Birth of the Father of This Person", kKeepOffset, none,
     "father_birthplace"},
    {'Y', 7, "Y     Place of Birth of the Mother of This Person", 54, none, "mother_birthplace"},
};

constexpr auto kColumns = population_columns(kOwnColumns);
// The 159 is written by hand, not worked out here from the table, so look at it again when a
// column is added or its width changes; the widths in kOwnColumns alone add up to 73.
constexpr auto kStrip = make_column_strip<159>(kColumns);

// The %c at each end has no name in the list, so a line holds two more conversions than fields,
// and the fields must stand in the order of their %s. With values that fit their widths, all four
// lines come to 134 characters and their last %c falls in one column; a longer value pushes it
// right.
constexpr HeaderLine kHeaderLines[] = {
    {"%c (written)Page No: %-5s                  Supervisor's Dist No: %5s                  "
     "Enumeration Dist No: %5s                   %c\n",
     {written_page_no, supervisor_district, enumeration_district}},
    {"%c Township: %-20s                     County: %-20s                     State: %-2s       "
     "               %c\n",
     {district, county, state}},
    {"%c Date: %-15s       Enumerator: %-15s       Name of Street: %-20s       House Number: "
     "%-5s       %c\n",
     {date, enumerator, street, house_no}},
    {"%c Dwelling No: %-5s                        Family No: %-5s                         "
     "(printed)Page No: %-5s                         %c\n",
     {dwelling_no, family_no, printed_page_no}},
};
}  // namespace

// A const at namespace scope is local to its file by default; extern lets other files link to it.
extern const PopulationSchedule kSchedule1880{1880, kColumns, strip_text(kStrip), kHeaderLines};
