/*
 * Lays out the 1830 household page as constant tables joined in one schedule. The boxes, the
 * fields of the whites and the printed descriptions come from shared tables that the 1840 form
 * uses too; the labels, the remaining counts and the sections are this year's own. Entry runs from
 * the names through the two rows of whites to the row of slaves and free coloured persons, then
 * down the bracketed counts, with the view moving on at three fixed fields.
 */
#include "schedules/household/household_form_parts.h"
#include "schedules/household/household_schedule.h"

// The 1830 form, 38 page rows in four sections (rows 1, 14, 21 and 26 at
// the top of the view):
//
//       Lastname:                             Firstname:
//
//               Free White Persons, Including Heads of Families
//
//                   ┌──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┐
//            Males  │  │  │  │  │  │  │  │  │  │  │  │  │  │
//                   └──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┘
//
//
//                   ┌──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┬──┐
//           Females │  │  │  │  │  │  │  │  │  │  │  │  │  │
//                   └──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┴──┘
//
//
//
//                Slaves                           Free Colored Persons
//       Males              Females              Males              Females
// ┌──┬──┬──┬──┬──┬──┐┌──┬──┬──┬──┬──┬──┐ ┌──┬──┬──┬──┬──┬──┐┌──┬──┬──┬──┬──┬──┐
// │  │  │  │  │  │  ││  │  │  │  │  │  │ │  │  │  │  │  │  ││  │  │  │  │  │  │
// └──┴──┴──┴──┴──┴──┘└──┴──┴──┴──┴──┴──┘ └──┴──┴──┴──┴──┴──┘└──┴──┴──┴──┴──┴──┘
//
// followed by the household's total and its deaf and dumb, blind and aliens,
// each a count in brackets.

namespace {

// Near-identical labels differ by a comma, and the fields follow suit: the bracket of the fourteen
// to twenty-five line falls on column 74 for the whites and on 75 for the slaves and coloured
// persons, so the counts stand at 75 and 76.
constexpr FixedText kTexts[] = {
    kLastnameLabel,
    kFirstnameLabel,
    {11, 3, "     Free White Persons, Including Heads of Families"},
    {11, 6, "  Males  "},
    {11, 11, " Females "},
    {2, 16, "               Slaves                           Free Colored Persons"},
    {2, 17, "      Males              Females              Males              Females"},
    {6, 24, "Total Persons in Household: [  ]"},
    {4, 26, "White Persons included in the foregoing:"},
    {7, 27, "Who are Deaf and Dumb under fourteen years of age [  ]"},
    {7, 28, "Who are Deaf and Dumb of the age of fourteen and under twenty-five [  ]"},
    {7, 29, "Who are Deaf and Dumb, of twenty-five and upwards [  ]"},
    {7, 30, "Who are Blind [  ]"},
    {7, 31, "Aliens - Foreigners not naturalized [  ]"},
    {4, 33, "Slaves and Colored Persons, included in foregoing:"},
    {7, 34, "Who are Deaf and Dumb, under fourteen years of age [  ]"},
    {7, 35, "Who are Deaf and Dumb, of the age of fourteen and under twenty-five [  ]"},
    {7, 36, "Who are Deaf and Dumb, of twenty-five and upwards [  ]"},
    {7, 37, "Who are Blind [  ]"},
};

// The first 24 counts stand in the lower row of the shared boxes. Their columns step by three
// inside a box and by four across two touching corners, as from 18 to 22, and by five where a
// space parts the boxes, as from 37 to 42.
constexpr HouseholdField kOwnFields[] = {
    {"Slave Males Under 10", FieldKind::count, 2, 3, 19},
    {"Slave Males 10 & Under 24", FieldKind::count, 2, 6, 19},
    {"Slave Males 24 & Under 36", FieldKind::count, 2, 9, 19},
    {"Slave Males 36 & Under 55", FieldKind::count, 2, 12, 19},
    {"Slave Males 55 & Under 100", FieldKind::count, 2, 15, 19},
    {"Slave Males 100 & Upwards", FieldKind::count, 2, 18, 19},
    {"Slave Females Under 10", FieldKind::count, 2, 22, 19},
    {"Slave Females 10 & Under 24", FieldKind::count, 2, 25, 19},
    {"Slave Females 24 & Under 36", FieldKind::count, 2, 28, 19},
    {"Slave Females 36 & Under 55", FieldKind::count, 2, 31, 19},
    {"Slave Females 55 & Under 100", FieldKind::count, 2, 34, 19},
    {"Slave Females 100 & Upwards", FieldKind::count, 2, 37, 19},
    {"Free Colored Males Under 10", FieldKind::count, 2, 42, 19},
    {"Free Colored Males 10 & Under 24", FieldKind::count, 2, 45, 19},
    {"Free Colored Males 24 & Under 36", FieldKind::count, 2, 48, 19},
    {"Free Colored Males 36 & Under 55", FieldKind::count, 2, 51, 19},
    {"Free Colored Males 55 & Under 100", FieldKind::count, 2, 54, 19},
    {"Free Colored Males 100 & Upwards", FieldKind::count, 2, 57, 19},
    {"Free Colored Females Under 10", FieldKind::count, 2, 61, 19},
    {"Free Colored Females 10 & Under 24", FieldKind::count, 2, 64, 19},
    {"Free Colored Females 24 & Under 36", FieldKind::count, 2, 67, 19},
    {"Free Colored Females 36 & Under 55", FieldKind::count, 2, 70, 19},
    {"Free Colored Females 55 & Under 100", FieldKind::count, 2, 73, 19},
    {"Free Colored Females 100 & Upwards", FieldKind::count, 2, 76, 19},
    {"", FieldKind::count, 2, 35, 24, "total_persons"},
    {"", FieldKind::count, 2, 58, 27, "white_deaf_dumb_under_14"},
    {"", FieldKind::count, 2, 75, 28, "white_deaf_dumb_14_under_25"},
    {"", FieldKind::count, 2, 58, 29, "white_deaf_dumb_25_upwards"},
    {"", FieldKind::count, 2, 22, 30, "white_blind"},
    {"", FieldKind::count, 2, 44, 31, "white_aliens"},
    {"", FieldKind::count, 2, 59, 34, "colored_deaf_dumb_under_14"},
    {"", FieldKind::count, 2, 76, 35, "colored_deaf_dumb_14_under_25"},
    {"", FieldKind::count, 2, 58, 36, "colored_deaf_dumb_25_upwards"},
    {"", FieldKind::count, 2, 22, 37, "colored_blind"},
};

// The whites' fields go in front of this year's own, so the first field of kOwnFields is number
// 28: two names and 26 counts of whites come before it.
constexpr auto kFields = household_fields(kFieldsOfTheWhites1830, kOwnFields);

// These numbers count through the joined table and must follow any change in it. Field 52 is the
// household's total (28 + 24) and field 58 the first count of deaf and dumb among the slaves and
// coloured persons (28 + 30), on row 34 of the page.
constexpr Section kSections[] = {{0, 1}, {28, 14}, {52, 21}, {58, 26}};

}  // namespace

// The stacked fields 2 to 14 are the thirteen male columns and 15 to 27 the female ones, so Down
// from field 2 goes to 15 and Up returns.
constexpr HouseholdSchedule kSchedule1830{
    .year = 1830,
    .page_height = 38,
    .texts = kTexts,
    .boxes = kBoxes1830,
    .fields = kFields,
    .sections = kSections,
    .stacked = {2, 14, 13},
    .status_line = kStatusWithSections,
    .header_spacing = HeaderSpacing::as_1830,
    .field_descriptions = kFieldDescriptions1830,
};
