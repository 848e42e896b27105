/*
 * Describes one form of twelve counts and publishes it under two years. The 1800 schedule points
 * at the tables here, and the 1810 one is a compile-time copy of it with another year, so a change
 * to a table alters both forms at once.
 */
#include "schedules/household/household_form_parts.h"
#include "schedules/household/household_schedule.h"

// The 1800 form, page rows 1 to 7 of 12; the 1810 form is the same.
//
//       Lastname:                             Firstname:
//
//
//         Free White Males    Free White Females    Other    Slaves
//         ┌──┬──┬──┬──┬──┐     ┌──┬──┬──┬──┬──┐      ┌──┐     ┌──┐
//         │  │  │  │  │  │     │  │  │  │  │  │      │  │     │  │
//         └──┴──┴──┴──┴──┘     └──┴──┴──┴──┴──┘      └──┘     └──┘

namespace {

constexpr FixedText kTexts[] = {
    kLastnameLabel,
    kFirstnameLabel,
    {9, 4, "Free White Males    Free White Females    Other    Slaves"},
};

// Cells stand three columns apart: from the corner at 9 the first box has them at 10, 13, 16, 19
// and 22 and closes at 24. Five spaces then put the next corner at 30 and its first cell at 31.
constexpr BoxRow kBoxes[] = {
    {9, 5, {{{0, 5}, {5, 5}, {6, 1}, {5, 1}}}},
};

constexpr HouseholdField kOwnFields[] = {
    {"Males Under 10", FieldKind::count, 2, 10, 6},
    {"Males 10 & Under 16", FieldKind::count, 2, 13, 6},
    {"Males 16 & Under 26", FieldKind::count, 2, 16, 6},
    {"Males 26 & Under 45", FieldKind::count, 2, 19, 6},
    {"Males 45 & Upwards", FieldKind::count, 2, 22, 6},
    {"Females Under 10", FieldKind::count, 2, 31, 6},
    {"Females 10 & Under 16", FieldKind::count, 2, 34, 6},
    {"Females 16 & Under 26", FieldKind::count, 2, 37, 6},
    {"Females 26 & Under 45", FieldKind::count, 2, 40, 6},
    {"Females 45 & Upwards", FieldKind::count, 2, 43, 6},
    {"All Other Free Persons Except Indians Not Taxed", FieldKind::count, 2, 53, 6},
    {"Slaves", FieldKind::count, 2, 62, 6},
};

constexpr auto kFields = household_fields(kOwnFields);

constexpr Section kSections[] = {{0, 1}};

constexpr std::string_view kFieldDescriptions[] = {
    "                 Free White Males          Free White Females",
    "",
    "                       Under 10                   Under 10  ",
    "                  10 & Under 16              10 & Under 16  ",
    "                  16 & Under 26              16 & Under 26  ",
    "                  26 & Under 45              26 & Under 45  ",
    "                  45 & Upwards               45 & Upwards",
};

// Changes its own by-value copy, whose spans still point at the 1800 arrays, so nothing but the
// year differs.
constexpr HouseholdSchedule same_form(HouseholdSchedule schedule, int year) {
  schedule.year = year;
  return schedule;
}

}  // namespace

constexpr HouseholdSchedule kSchedule1800{
    .year = 1800,
    .page_height = 12,
    .texts = kTexts,
    .boxes = kBoxes,
    .fields = kFields,
    .sections = kSections,
    .stacked = {0, 0, 0},
    .status_line = kStatusOneSection,
    .header_spacing = HeaderSpacing::as_1790,
    .field_descriptions = kFieldDescriptions,
};

// Has to follow the definition of kSchedule1800 in this file, since the compile-time copy needs
// its constant value.
constexpr HouseholdSchedule kSchedule1810 = same_form(kSchedule1800, 1810);
