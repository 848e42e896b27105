/*
 * Defines the 1920 population form, whose columns end at Z without going on into digits. Its own
 * columns grow into the full table, which is laid out as the strip and passed on with it and the
 * header lines in kSchedule1920. The short names carry over from other years where the question
 * does, such as "age" and "occupation", though their letters and places differ.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// The offset is 0 at C, the first row, then 21 at I, 38 at N, 60 at S and 80 at T; S and T are
// neighbours that both move the view. Z repeats 80 and so does not depend on T having been passed.
// The letter shift of the age column is 4 here, against 3 in 1900 and 1910. Only the place of
// birth of the person is put in upper case; the parents' places and the mother tongues have no
// finishing rule.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Relationship of This Person to the Head of the Family", 0, none,
     "relationship"},
    {'D', 1, "D     Home Owned or Rented", kKeepOffset, none, "owned_rented"},
    {'E', 1, "E     If Owned, Free of Mortgage", kKeepOffset, none, "mortgage_free"},
    {'F', 1, "F     Sex", kKeepOffset, upper_case, "sex"},
    {'G', 1, "G     Color or Race", kKeepOffset, upper_case, "color"},
    {'H', 5, "H     Age at Last Birthday", kKeepOffset, age, "age", 4},
    {'I', 1, "I     Single, Married, Widowed, or Divorced", 21, none, "marital_status"},
    {'J', 4, "J     Year of Immigration to the United States", kKeepOffset, none,
     "immigration_year"},
    {'K', 1, "K     Naturalized or Alien", kKeepOffset, none, "naturalization"},
    {'L', 4, "L     If Naturalized, Year of Naturalization", kKeepOffset, none,
     "naturalization_year"},
    {'M', 1, "M     Attended School Any Time Since Sept 1, 1919", kKeepOffset, none, "school"},
    {'N', 1, "N     Whether Able to Read", 38, none, "can_read"},
    {'O', 1, "O     Whether Able to Write", kKeepOffset, none, "can_write"},
    {'P', 7, "P     Person - Place of Birth", kKeepOffset, upper_case, "birthplace"},
    {'Q', 7, "Q     Person - Mother Tongue", kKeepOffset, none, "mother_tongue"},
    {'R', 7, "R     Father - Place of Birth", kKeepOffset, none, "father_birthplace"},
    {'S', 7, "S     Father - Mother Tongue", 60, none, "father_mother_tongue"},
    {'T', 7, "T     Mother - Place of Birth", 80, none, "mother_birthplace"},
    {'U', 7, "U     Mother - Mother Tongue", kKeepOffset, none, "mother_mother_tongue"},
    {'V', 1, "V     Whether Able to Speak English", kKeepOffset, none, "speaks_english"},
    {'W', 13, "W     Trade, Profession, or Particular Type of Work Done", kKeepOffset, words,
     "occupation"},
    {'X', 5, "X     Industry, Business, or Establishment in Which at Work", kKeepOffset, none,
     "industry"},
    {'Y', 5, "Y     Employer, Salary or Wage Earner, or Working on Own Account", kKeepOffset, none,
     "employer_employee"},
    {'Z', 5, "Z     Number on Farm Schedule", 80, none, "farm_schedule_no"},
};

constexpr auto kColumns = population_columns(kOwnColumns);
// The widths above add up to 98, so the 159 cannot be read as their sum; it has to be looked at by
// hand when the columns change.
constexpr auto kStrip = make_column_strip<159>(kColumns);

// All three lines come to 160 characters when the values fit their widths. The names in braces are
// matched to the %s by position alone: swapping two of them still compiles and prints each value
// under the other's label.
constexpr HeaderLine kHeaderLines[] = {
    {"%c State: %-2s       County: %-20s        Township: %-20s         Incorporated City: %-20s "
     "        Ward: %-5s       %c\n",
     {state, county, district, post_office_or_city, ward}},
    {"%c Date: %-15s          Enumerator: %-15s          Supervisor Dist No %-5s         "
     "Enumeration Dist No %-5s        Sheet No %-5s         %c\n",
     {date, enumerator, supervisor_district, enumeration_district, sheet_no}},
    {"%c Street: %-20s            House No: %-5s            Dwelling No: %-5s            Family "
     "No: %-5s          (printed)Page No: %-5s           %c\n",
     {street, house_no, dwelling_no, family_no, printed_page_no}},
};
}  // namespace

// The tables named here have static storage, so whatever refers to them stays valid for the whole
// run.
extern const PopulationSchedule kSchedule1920{1920, kColumns, strip_text(kStrip), kHeaderLines};
