/*
 * Defines the 1900 population form, built in steps that depend on each other: own columns, full
 * columns, strip, then the schedule object that gathers them with the header lines. Each step is a
 * compile-time constant, so the order of the definitions has to stay. A column's letter has
 * meaning only within its year: D is color here but sex in 1880, while the short name is "color"
 * in both.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// After Z the letters go on with the digits 0 and 1, which are characters like the rest and not
// numbers. Only the age column gives the last value, a letter shift of 3; the other rows leave it
// out and take its default. The view moves at G (0), H (21), M (37), P (52) and T (67), and the
// last column repeats 67. The person's own birthplace is finished in upper case, but those of the
// parents are left as they are.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Relationship of Each Person to the Head of the Family", kKeepOffset, none,
     "relationship"},
    {'D', 1, "D     Color or Race", kKeepOffset, upper_case, "color"},
    {'E', 1, "E     Sex", kKeepOffset, upper_case, "sex"},
    {'F', 3, "F     Date of Birth - Month", kKeepOffset, none, "birth_month"},
    {'G', 4, "G     Date of Birth - Year", 0, none, "birth_year"},
    {'H', 5, "H     Age at Last Birthday", 21, age, "age", 3},
    {'I', 1, "I     Whether Single, Married, Widowed, or Divorced", kKeepOffset, none,
     "marital_status"},
    {'J', 2, "J     Number of Years Married", kKeepOffset, none, "years_married"},
    {'K', 2, "K     Mother of How Many Children", kKeepOffset, none, "children_born"},
    {'L', 2, "L     Number of These Children Living", kKeepOffset, none, "children_living"},
    {'M', 7, "M     Place of Birth of This Person", 37, upper_case, "birthplace"},
    {'N', 7, "N     Place of Birth of Father of This Person", kKeepOffset, none,
     "father_birthplace"},
    {'O', 7, "O     Place of Birth of Mother of This Person", kKeepOffset, none,
     "mother_birthplace"},
    {'P', 4, "P     Year of Immigration to the United States", 52, none, "immigration_year"},
    {'Q', 3, "Q     Number of Years in the United States", kKeepOffset, none, "years_in_us"},
    {'R', 1, "R     Naturalization", kKeepOffset, none, "naturalization"},
    {'S', 13, "S     Occupation, Trade, or Profession of Each Person Ten Years of Age and Over",
     kKeepOffset, words, "occupation"},
    {'T', 2, "T     Months not Employed", 67, none, "months_unemployed"},
    {'U', 2, "U     Attended School (in Months)", kKeepOffset, none, "school_months"},
    {'V', 1, "V     Can Read", kKeepOffset, none, "can_read"},
    {'W', 1, "W     Can Write", kKeepOffset, none, "can_write"},
    {'X', 1, "X     Can Speak English?", kKeepOffset, none, "speaks_english"},
    {'Y', 1, "Y     Home - Owned or Rented?", kKeepOffset, none, "owned_rented"},
    {'Z', 1, "Z     Home - Owned Free of Mortgage?", kKeepOffset, none, "mortgage_free"},
    {'0', 1, "0     Farm or House?", kKeepOffset, none, "farm_or_house"},
    {'1', 5, "1     Number on Farm Schedule", 67, none, "farm_schedule_no"},
};

constexpr auto kColumns = population_columns(kOwnColumns);
// The widths in kOwnColumns add up to 83; the 145 is a separate figure that does not follow a
// changed width by itself.
constexpr auto kStrip = make_column_strip<145>(kColumns);

// The spaces between fields are counted so that all three lines come to 147 characters when the
// values fit. If a label or width changes, take the difference from the spaces beside it, or the
// last %c of that line falls out of step with the others. The value labelled Township is the
// district field.
constexpr HeaderLine kHeaderLines[] = {
    {"%c State: %-2s     County: %-20s      Township: %-20s      Incorporated City: %-20s     "
     "Ward: %-5s     %c\n",
     {state, county, district, post_office_or_city, ward}},
    {"%c Date: %-15s       Enumerator: %-15s       Supervisor Dist No %-5s      Enumeration Dist "
     "No %-5s      Sheet No %-5s       %c\n",
     {date, enumerator, supervisor_district, enumeration_district, sheet_no}},
    {"%c Street: %-20s         House No: %-5s         Dwelling No: %-5s         Family No: %-5s  "
     "      (printed)Page No: %-5s         %c\n",
     {street, house_no, dwelling_no, family_no, printed_page_no}},
};
}  // namespace

extern const PopulationSchedule kSchedule1900{1900, kColumns, strip_text(kStrip), kHeaderLines};
