/*
 * Lays out the 1840 household page as constant tables joined in one schedule. It takes the boxes,
 * the fields of the whites and the printed descriptions from the tables shared with 1830, and adds
 * its own labels, later fields and section starts. The fields are numbered through the shared and
 * the own table together, and the sections and stacked pairs rely on those numbers. Because the
 * upper boxes are shared, a change made to them for one year moves the cells of the other.
 */
#include "schedules/household/household_form_parts.h"
#include "schedules/household/household_schedule.h"

// The 1840 form, 43 page rows in four sections (rows 1, 14, 21 and 32 at
// the top of the view). Rows 1 to 20 are laid out as in 1830, with the free
// coloured persons before the slaves; then come the pensioners' names and
// ages (the only text fields besides the names), the household's total,
// the family's occupations, its deaf and dumb and insane, its schooling and
// those who cannot read and write.

namespace {

// One label may hold several brackets, each with a field of its own. In the mining line, which
// starts at column 6, the brackets fall on 12, 30, 45 and 75, so the four counts stand at 13, 31,
// 46 and 76; a longer word early in the line would shift those after it.
constexpr FixedText kTexts[] = {
    kLastnameLabel,
    kFirstnameLabel,
    {11, 3, "Free White Persons, Including Heads of Families"},
    {11, 6, "  Males  "},
    {11, 11, " Females "},
    {10, 16, " Free Colored Persons                           Slaves"},
    {2, 17, "      Males              Females              Males              Females"},
    {3, 22, "Pensioners for Revolutionary or Military Services included in the foregoing:"},
    {6, 23, "Names:"},
    {50, 23, "Ages:"},
    {6, 25, "Total Persons in Household: [  ]"},
    {3, 27, "Number of Persons in Family Employed in:"},
    {6, 28, "Mining[  ],  Agriculture[  ],  Commerce[  ],  Manufactures and Trades[  ]"},
    {6, 29, "Navigation of the Ocean[  ],  Navigation of Canals, Lakes, and Rivers[  ]"},
    {6, 30, "Learned Professions and Engineers[  ]"},
    {3, 32, "Deaf and Dumb, Blind, and Insane White Persons, included in the foregoing:"},
    {6, 33, "Deaf and Dumb:    Under 14[  ],  14 & Under 25[  ],  25 and Upward[  ]"},
    {6, 34, "Insane and Idiots:    At Private Charge[  ],  At Public Charge[  ]"},
    {3, 36, "Schools, etc."},
    {6, 37, "Universities or Colleges:      Number of students[  ]"},
    {6, 38, "Academies and Grammar Schools: No. of Scholars[  ]"},
    {6, 39, "Primary and Common Schools:    No. of Scholars[  ]"},
    {6, 40, "No. of Scholars at Public Charge[  ]"},
    {6, 41, "No. of White Persons Over 20 Years of Age in Family"},
    {9, 42, "who cannot read and write[  ]"},
};

// The first 24 fields have the columns of 1830 but the opposite groups: field 28 counts free
// coloured males under 10 here and slave males under 10 there, so a field number or record byte
// means nothing without the year. The pensioners' names take columns 14 to 48, ending just short
// of the "Ages:" label at 50, which limits their width.
constexpr HouseholdField kOwnFields[] = {
    {"Free Colored Males Under 10", FieldKind::count, 2, 3, 19},
    {"Free Colored Males 10 & Under 24", FieldKind::count, 2, 6, 19},
    {"Free Colored Males 24 & Under 36", FieldKind::count, 2, 9, 19},
    {"Free Colored Males 36 & Under 55", FieldKind::count, 2, 12, 19},
    {"Free Colored Males 55 & Under 100", FieldKind::count, 2, 15, 19},
    {"Free Colored Males 100 & Upwards", FieldKind::count, 2, 18, 19},
    {"Free Colored Females Under 10", FieldKind::count, 2, 22, 19},
    {"Free Colored Females 10 & Under 24", FieldKind::count, 2, 25, 19},
    {"Free Colored Females 24 & Under 36", FieldKind::count, 2, 28, 19},
    {"Free Colored Females 36 & Under 55", FieldKind::count, 2, 31, 19},
    {"Free Colored Females 55 & Under 100", FieldKind::count, 2, 34, 19},
    {"Free Colored Females 100 & Upwards", FieldKind::count, 2, 37, 19},
    {"Slave Males Under 10", FieldKind::count, 2, 42, 19},
    {"Slave Males 10 & Under 24", FieldKind::count, 2, 45, 19},
    {"Slave Males 24 & Under 36", FieldKind::count, 2, 48, 19},
    {"Slave Males 36 & Under 55", FieldKind::count, 2, 51, 19},
    {"Slave Males 55 & Under 100", FieldKind::count, 2, 54, 19},
    {"Slave Males 100 & Upwards", FieldKind::count, 2, 57, 19},
    {"Slave Females Under 10", FieldKind::count, 2, 61, 19},
    {"Slave Females 10 & Under 24", FieldKind::count, 2, 64, 19},
    {"Slave Females 24 & Under 36", FieldKind::count, 2, 67, 19},
    {"Slave Females 36 & Under 55", FieldKind::count, 2, 70, 19},
    {"Slave Females 55 & Under 100", FieldKind::count, 2, 73, 19},
    {"Slave Females 100 & Upwards", FieldKind::count, 2, 76, 19},
    {"", FieldKind::text, 35, 14, 23, "pensioner_names"},
    {"", FieldKind::text, 11, 57, 23, "pensioner_ages"},
    {"", FieldKind::count, 2, 35, 25, "total_persons"},
    {"", FieldKind::count, 2, 13, 28, "employed_in_mining"},
    {"", FieldKind::count, 2, 31, 28, "employed_in_agriculture"},
    {"", FieldKind::count, 2, 46, 28, "employed_in_commerce"},
    {"", FieldKind::count, 2, 76, 28, "employed_in_manufactures"},
    {"", FieldKind::count, 2, 30, 29, "employed_in_navigation_ocean"},
    {"", FieldKind::count, 2, 76, 29, "employed_in_navigation_inland"},
    {"", FieldKind::count, 2, 40, 30, "employed_in_learned_professions"},
    {"", FieldKind::count, 2, 33, 33, "white_deaf_dumb_under_14"},
    {"", FieldKind::count, 2, 53, 33, "white_deaf_dumb_14_under_25"},
    {"", FieldKind::count, 2, 73, 33, "white_deaf_dumb_25_upwards"},
    {"", FieldKind::count, 2, 46, 34, "white_insane_private_charge"},
    {"", FieldKind::count, 2, 69, 34, "white_insane_public_charge"},
    {"", FieldKind::count, 2, 56, 37, "university_students"},
    {"", FieldKind::count, 2, 53, 38, "academy_scholars"},
    {"", FieldKind::count, 2, 53, 39, "primary_school_scholars"},
    {"", FieldKind::count, 2, 39, 40, "scholars_at_public_charge"},
    {"", FieldKind::count, 2, 35, 42, "white_over_20_cannot_read_write"},
};

// A named constant, since the schedule's span only points at the fields and needs an array that
// lasts as long as the program.
constexpr auto kFields = household_fields(kFieldsOfTheWhites1830, kOwnFields);

// Field 52 is the pensioners' names, so the third view, from row 21, opens on a text field; the
// household's total comes two later, at 54. Field 62 is the first count of deaf and dumb (28 + 34)
// on row 33, one below the heading that tops the last view.
constexpr Section kSections[] = {{0, 1}, {28, 14}, {52, 21}, {62, 32}};

}  // namespace

// The pairs are the same as in 1830 because the names and the whites' fields fill numbers 0 to 27
// in both years. The strip length replaces the default of 163, so this year scrolls sideways by
// its own bound.
constexpr HouseholdSchedule kSchedule1840{
    .year = 1840,
    .page_height = 43,
    .texts = kTexts,
    .boxes = kBoxes1830,
    .fields = kFields,
    .sections = kSections,
    .stacked = {2, 14, 13},
    .status_line = kStatusWithSections,
    .header_spacing = HeaderSpacing::as_1830,
    .field_descriptions = kFieldDescriptions1830,
    .column_strip_length = 165,
};
