#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

constexpr ColumnSpec kColumns[] = {
    // letter, width, offset, description, scroll offset, finishing rule, short name
    {'A', 20, 6, "A     Lastname", 0, surname, "lastname"},
    {'B', 15, 32, "B     Firstname", kKeepOffset, words, "firstname"},
    {'C', 5, 48, "C     Age at Last Birthday", 0, age, "age"},
    {'D', 1, 54, "D     Sex - Males(M), Females(F)", kKeepOffset, upper_case, "sex"},
    {'E', 1, 56, "E     Color - White(W), Black(B), Mulatto(M), Chinese(C), Indian(I)", kKeepOffset,
     upper_case, "color"},
    {'F', 13, 58, "F     Prof., Occu., or Trade of Each Person, Male or Female", 20, words,
     "occupation"},
    {'G', 7, 72, "G     Value of Real Estate", kKeepOffset, none, "real_estate"},
    {'H', 7, 80, "H     Value of Personal Estate", 30, none, "personal_estate"},
    {'I', 7, 88, "I     Place of Birth.  Naming the State, Territory of US; or Country",
     kKeepOffset, upper_case, "birthplace"},
    {'J', 1, 96, "J     Father of Foreign Birth", kKeepOffset, none, "father_foreign_born"},
    {'K', 1, 98, "K     Mother of Foreign Birth", kKeepOffset, none, "mother_foreign_born"},
    {'L', 3, 100, "L     If Born Within the Year, State Month", 30, none, "birth_month"},
    {'M', 3, 104, "M     If Married Within the Year, State Month", kKeepOffset, none,
     "marriage_month"},
    {'N', 1, 108, "N     Attended School Within the Year", kKeepOffset, none, "school_in_year"},
    {'O', 1, 110, "O     Cannot Read", kKeepOffset, none, "cannot_read"},
    {'P', 1, 112, "P     Cannot Write", kKeepOffset, none, "cannot_write"},
    {'Q', 1, 114, "Q     Whether Deaf & Dumb, Blind, Insane, or Idiotic", kKeepOffset, none,
     "disability"},
    {'R', 1, 116, "R     Male Citizens of US of 21 Years of Age and Upwards", kKeepOffset, none,
     "male_citizen"},
    {'S', 1, 118, "S     Male Citizens Whose Right to Vote has Been Denied", 30, none,
     "vote_denied"},
};

// C stands over the last character of the age column.
constexpr auto kStrip = make_column_strip<123>(
    kColumns, {0, 21, 41, 43, 45, 47, 61, 69, 77, 85, 87, 89, 93, 97, 99, 101, 103, 105, 107});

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

extern const PopulationSchedule kSchedule1870{1870, kColumns, strip_text(kStrip), kHeaderLines};
