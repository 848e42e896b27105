/*
 * Defines the 1870 form, whose many one-character columns make a row of 108 characters. The own
 * columns are packed after the names, the strip takes its letters from the packed columns, and the
 * schedule at the end ties both to the header formats, all before the program runs.
 */
#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

// The view moves in two steps: F sets offset 20, H sets 30, which shows positions 30 to 107 and so
// reaches S at 107. Going back, G, E and D keep the offset in force and C resets it to 0.
constexpr PopulationColumn kOwnColumns[] = {
    // letter, width, description, scroll offset, finishing rule, short name, letter shift
    {'C', 5, "C     Age at Last Birthday", 0, age, "age", 4},
    {'D', 1, "D     Sex - Males(M), Females(F)", kKeepOffset, upper_case, "sex"},
    {'E', 1, "E     Color - White(W), Black(B), Mulatto(M), Chinese(C), Indian(I)", kKeepOffset,
     upper_case, "color"},
    {'F', 13, "F     Prof., Occu., or Trade of Each Person, Male or Female", 20, words,
     "occupation"},
    {'G', 7, "G     Value of Real Estate", kKeepOffset, none, "real_estate"},
    {'H', 7, "H     Value of Personal Estate", 30, none, "personal_estate"},
    {'I', 7, "I     Place of Birth.  Naming the State, Territory of US; or Country", kKeepOffset,
     upper_case, "birthplace"},
    {'J', 1, "J     Father of Foreign Birth", kKeepOffset, none, "father_foreign_born"},
    {'K', 1, "K     Mother of Foreign Birth", kKeepOffset, none, "mother_foreign_born"},
    {'L', 3, "L     If Born Within the Year, State Month", 30, none, "birth_month"},
    {'M', 3, "M     If Married Within the Year, State Month", kKeepOffset, none, "marriage_month"},
    {'N', 1, "N     Attended School Within the Year", kKeepOffset, none, "school_in_year"},
    {'O', 1, "O     Cannot Read", kKeepOffset, none, "cannot_read"},
    {'P', 1, "P     Cannot Write", kKeepOffset, none, "cannot_write"},
    {'Q', 1, "Q     Whether Deaf & Dumb, Blind, Insane, or Idiotic", kKeepOffset, none,
     "disability"},
    {'R', 1, "R     Male Citizens of US of 21 Years of Age and Upwards", kKeepOffset, none,
     "male_citizen"},
    {'S', 1, "S     Male Citizens Whose Right to Vote has Been Denied", 30, none, "vote_denied"},
};

// The own columns take 72 bytes of the details, one NUL for each included; outgrowing the details
// stops the build.
constexpr auto kColumns = population_columns(kOwnColumns);
// A length of 123 leaves room for scroll offsets up to 45, as 45 + 78 = 123.
constexpr auto kStrip = make_column_strip<123>(kColumns);

constexpr HeaderLine kHeaderLines[] = {
    {"%c (written)Page No: %-5s     Township: %-20s     County: %-20s     State: %-2s  %c\n",
     {written_page_no, district, county, state}},
    {"%c Date: %-15s                            Ass't Marshall: %-15s                           "
     "%c\n",
     {date, enumerator}},
    {"%c Post Office: %-20s    Dwelling No: %-5s    Family No: %-5s    (printed)Page No: %-5s     "
     "%c\n",
     {post_office_or_city, dwelling_no, family_no, printed_page_no}},
};
}  // namespace

// The schedule holds only views of these arrays, so they need static storage.
extern const PopulationSchedule kSchedule1870{1870, kColumns, strip_text(kStrip), kHeaderLines};
