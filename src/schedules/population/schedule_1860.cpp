#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

constexpr ColumnSpec kColumns[] = {
    // letter, width, offset, description, scroll offset, finishing rule, short name
    {'A', 20, 6, "A     Lastname", 0, surname, "lastname"},
    {'B', 15, 32, "B     Firstname", kKeepOffset, words, "firstname"},
    {'C', 5, 48, "C     Age", 0, age, "age"},
    {'D', 1, 54, "D     Sex", kKeepOffset, upper_case, "sex"},
    {'E', 1, 56, "E     White - Color, Black, or Mulatto", 0, upper_case, "color"},
    {'F', 13, 58, "F     Prof., Occu., or Trade of Each Person, M & F, Over 15 Years of Age", 20,
     words, "occupation"},
    {'G', 7, 72, "G     Value of Real Estate", kKeepOffset, none, "real_estate"},
    {'H', 7, 80, "H     Value of Personal Estate", kKeepOffset, none, "personal_estate"},
    {'I', 7, 88, "I     Place of Birth,  Naming the State, Territory, or Country", kKeepOffset,
     upper_case, "birthplace"},
    {'J', 1, 96, "J     Married Within the Year", kKeepOffset, none, "married_in_year"},
    {'K', 1, 98, "K     Attended School within the Year", kKeepOffset, none, "school_in_year"},
    {'L', 1, 100, "L     Persons Over 20 Years of Age Who Cannot Read & Write", kKeepOffset, none,
     "cannot_read_write"},
    {'M', 7, 102, "M     Whether Deaf and Dumb, Blind, Insane, Idiotic, Pauper, or Convict", 20,
     none, "disability"},
};

// C stands over the last character of the age column, M inside its column.
constexpr auto kStrip =
    make_column_strip<123>(kColumns, {0, 21, 41, 43, 45, 47, 61, 69, 77, 85, 87, 89, 93});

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
