#include "schedules/population/population_schedule.h"

namespace {
using enum ColumnFinish;
using enum HeaderField;

constexpr ColumnSpec kColumns[] = {
    // letter, width, offset, description, scroll offset, finishing rule, short name
    {'A', 20, 6, "A     Lastname", 0, surname, "lastname"},
    {'B', 15, 32, "B     Firstname", kKeepOffset, words, "firstname"},
    {'C', 5, 48, "C     Relationship of This Person to the Head of the Family", kKeepOffset, none,
     "relationship"},
    {'D', 1, 54, "D     Sex", 0, upper_case, "sex"},
    {'E', 1, 56, "E     Color or Race", kKeepOffset, upper_case, "color"},
    {'F', 5, 58, "F     Age at Last Birthday", kKeepOffset, age, "age"},
    {'G', 1, 64, "G     Whether Single, Married, Widowed, or Divorced", 21, none, "marital_status"},
    {'H', 2, 66, "H     Number of Years of Present Marriage", kKeepOffset, none, "years_married"},
    {'I', 2, 69, "I     Mother of How Many Children - Number Born", kKeepOffset, none,
     "children_born"},
    {'J', 2, 72, "J     Mother of How Many Children - Number Still Living", kKeepOffset, none,
     "children_living"},
    {'K', 7, 75, "K     Place of Birth of This Person", kKeepOffset, upper_case, "birthplace"},
    {'L', 7, 83, "L     Place of Birth of Father of This Person", kKeepOffset, none,
     "father_birthplace"},
    {'M', 7, 91, "M     Place of Birth of Mother of This Person", 37, none, "mother_birthplace"},
    {'N', 4, 99, "N     Year of Immigration to the United States", kKeepOffset, none,
     "immigration_year"},
    {'O', 1, 104, "O     Whether Naturalized or Alien", 65, none, "naturalization"},
    {'P', 7, 106, "P     Whether Able to Speak English; or, if not, Give Language Spoken",
     kKeepOffset, none, "language"},
    {'Q', 13, 114, "Q     Trade or Profession of, or Particular Kind of Work Done", kKeepOffset,
     words, "occupation"},
    {'R', 5, 128, "R     General Nature of Industry, Business, or Establishment", 79, none,
     "industry"},
    {'S', 5, 134, "S     Whether an Employer, Employee, or Working on Own Account", kKeepOffset,
     none, "employer_employee"},
    {'T', 1, 140, "T     Whether Out of Work on April 15, 1910", kKeepOffset, none, "out_of_work"},
    {'U', 2, 142, "U     Number of Weeks out of Work During Year 1909", kKeepOffset, none,
     "weeks_out_of_work"},
    {'V', 1, 145, "V     Whether Able to Read?", kKeepOffset, none, "can_read"},
    {'W', 1, 147, "W     Whether Able to Write?", kKeepOffset, none, "can_write"},
    {'X', 1, 149, "X     Attended School Any Time Since September 1, 1909?", kKeepOffset, none,
     "school"},
    {'Y', 1, 151, "Y     Home - Owned or Rented?", kKeepOffset, none, "owned_rented"},
    {'Z', 1, 153, "Z     Home - Owned Free of Mortage?", kKeepOffset, none, "mortgage_free"},
    {'1', 1, 155, "1     Farm or House", kKeepOffset, none},
    {'2', 5, 157, "2     Number on Farm Schedule", kKeepOffset, none},
    {'3', 1, 163, "3     Whether a Survivor of the Union or Confederate Army or Navy", kKeepOffset,
     none},
    {'4', 1, 165, "4     Whether Blind (Both Eyes)", kKeepOffset, none},
    {'5', 1, 167, "5     Whether Deaf and Dumb?", 79, none},
};

// F stands over the fourth character of the age column.
constexpr auto kStrip = make_column_strip<164>(
    kColumns, {0,   21,  37,  43,  45,  50,  53,  55,  58,  61,  64,  72,  80,  88,  93, 95,
               103, 117, 123, 129, 131, 134, 136, 138, 140, 142, 144, 146, 152, 154, 156});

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
