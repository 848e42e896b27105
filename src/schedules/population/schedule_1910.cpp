/*
 * Defines the 1910 population form, the one with the most columns of its own among the four years
 * here. As in the other years, one column table supplies both the strip and the schedule object,
 * and the header lines are kept apart from it. The helper tables sit in an unnamed namespace,
 * which is why each year can use the same names for them without a clash when the program is
 * linked.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// The letters run from C to Z and then from 1 to 5; there is no 0, so the digits do not match
// those of 1900, where 1 is the farm schedule number and not farm or house. The first offset is at
// D, so entering C leaves the view where it was. M sets 37 and N keeps it, then O moves on to 65
// and R to 79, which column 5 repeats. The age column has a letter shift of 3.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Relationship of This Person to the Head of the Family", kKeepOffset, none,
     "relationship"},
    {'D', 1, "D     Sex", 0, upper_case, "sex"},
    {'E', 1, "E     Color or Race", kKeepOffset, upper_case, "color"},
    {'F', 5, "F     Age at Last Birthday", kKeepOffset, age, "age", 3},
    {'G', 1, "G     Whether Single, Married, Widowed, or Divorced", 21, none, "marital_status"},
    {'H', 2, "H     Number of Years of Present Marriage", kKeepOffset, none, "years_married"},
    {'I', 2, "I     Mother of How Many Children - Number Born", kKeepOffset, none, "children_born"},
    {'J', 2, "J     Mother of How Many Children - Number Still Living", kKeepOffset, none,
     "children_living"},
    {'K', 7, "K     Place of Birth of This Person", kKeepOffset, upper_case, "birthplace"},
    {'L', 7, "L     Place of Birth of Father of This Person", kKeepOffset, none,
     "father_birthplace"},
    {'M', 7, "M     Place of Birth of Mother of This Person", 37, none, "mother_birthplace"},
    {'N', 4, "N     Year of Immigration to the United States", kKeepOffset, none,
     "immigration_year"},
    {'O', 1, "O     Whether Naturalized or Alien", 65, none, "naturalization"},
    {'P', 7, "P     Whether Able to Speak English; or, if not, Give Language Spoken", kKeepOffset,
     none, "language"},
    {'Q', 13, "Q     Trade or Profession of, or Particular Kind of Work Done", kKeepOffset, words,
     "occupation"},
    {'R', 5, "R     General Nature of Industry, Business, or Establishment", 79, none, "industry"},
    {'S', 5, "S     Whether an Employer, Employee, or Working on Own Account", kKeepOffset, none,
     "employer_employee"},
    {'T', 1, "T     Whether Out of Work on April 15, 1910", kKeepOffset, none, "out_of_work"},
    {'U', 2, "U     Number of Weeks out of Work During Year 1909", kKeepOffset, none,
     "weeks_out_of_work"},
    {'V', 1, "V     Whether Able to Read?", kKeepOffset, none, "can_read"},
    {'W', 1, "W     Whether Able to Write?", kKeepOffset, none, "can_write"},
    {'X', 1, "X     Attended School Any Time Since September 1, 1909?", kKeepOffset, none,
     "school"},
    {'Y', 1, "Y     Home - Owned or Rented?", kKeepOffset, none, "owned_rented"},
    {'Z', 1, "Z     Home - Owned Free of Mortage?", kKeepOffset, none, "mortgage_free"},
    {'1', 1, "1     Farm or House", kKeepOffset, none, "farm_or_house"},
    {'2', 5, "2     Number on Farm Schedule", kKeepOffset, none, "farm_schedule_no"},
    {'3', 1, "3     Whether a Survivor of the Union or Confederate Army or Navy", kKeepOffset, none,
     "civil_war_veteran"},
    {'4', 1, "4     Whether Blind (Both Eyes)", kKeepOffset, none, "blind"},
    {'5', 1, "5     Whether Deaf and Dumb?", 79, none, "deaf_dumb"},
};

// Everything below uses this table and not kOwnColumns, whose letters begin only at C.
constexpr auto kColumns = population_columns(kOwnColumns);
// The 164 is given by hand; the widths of the 29 columns above add up to 92.
constexpr auto kStrip = make_column_strip<164>(kColumns);

// Each of these lines has seven conversions for five named fields, the first and last %c being
// extra. All three come to 159 characters when the values fit: in the first, the labels, widths
// and gaps up to the end of Ward take 151, then seven spaces and the closing %c follow. A %-20s
// pads a short value but does not cut a long one, so a name of 25 characters shifts the rest of
// its line by five.
constexpr HeaderLine kHeaderLines[] = {
    {"%c State: %-2s        County: %-20s         Township: %-20s        Incorporated City: "
     "%-20s       Ward: %-5s       %c\n",
     {state, county, district, post_office_or_city, ward}},
    {"%c Date: %-15s          Enumerator: %-15s          Supervisor Dist No %-5s        "
     "Enumeration Dist No %-5s        Sheet No %-5s         %c\n",
     {date, enumerator, supervisor_district, enumeration_district, sheet_no}},
    {"%c Street: %-20s            House No: %-5s            Dwelling No: %-5s           Family "
     "No: %-5s          (printed)Page No: %-5s           %c\n",
     {street, house_no, dwelling_no, family_no, printed_page_no}},
};
}  // namespace

extern const PopulationSchedule kSchedule1910{1910, kColumns, strip_text(kStrip), kHeaderLines};
