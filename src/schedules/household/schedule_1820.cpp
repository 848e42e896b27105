/*
 * Lays out the 1820 household page, which is entered in two overlapping views, as constant tables
 * joined in one schedule. Labels, boxes and fields are separate tables that agree only through
 * their page columns and rows, so moving a part of the form means changing each table that places
 * it. The order of the fields decides both the order of entry and the bytes of the record, and the
 * second section refers to a field by its number in that order.
 */
#include "schedules/household/household_form_parts.h"
#include "schedules/household/household_schedule.h"

// The 1820 form, 21 page rows in two sections (rows 1 to 12 and 10 to 21):
//
//       Lastname:                             Firstname:
//
//                Free White Males        Free White Females
//               ┌──┬──┬──┬──┬──┬──┐     ┌──┬──┬──┬──┬──┐
//               │  │  │  │  │  │  │     │  │  │  │  │  │
//               └──┴──┴──┴──┴──┴──┘     └──┴──┴──┴──┴──┘
//
//
//
//          Foreign Not Naturalized [  ]
//
//          Persons in Agriculture [  ]     Persons in Commerce [  ]
//                    Persons in Manufacturing [  ]
//
//
//                Slaves                Free Colored Persons
//           Males       Females         Males       Females
//       ┌──┬──┬──┬──┐┌──┬──┬──┬──┐  ┌──┬──┬──┬──┐┌──┬──┬──┬──┐      ┌──┐
//       │  │  │  │  ││  │  │  │  │  │  │  │  │  ││  │  │  │  │      │  │
//       └──┴──┴──┴──┘└──┴──┴──┴──┘  └──┴──┴──┴──┘└──┴──┴──┴──┘      └──┘

namespace {

// The blank between two brackets is where a count is shown, so rewording a label moves its field.
// "Foreign Not Naturalized [" starts at column 11 and puts the bracket at 35, hence the field at
// 36.
constexpr FixedText kTexts[] = {
    kLastnameLabel,
    kFirstnameLabel,
    {11, 3, "      Free White Males        Free White Females"},
    {11, 10, "Foreign Not Naturalized [  ]"},
    {11, 12, "Persons in Agriculture [  ]     Persons in Commerce [  ]"},
    {17, 13, "    Persons in Manufacturing [  ]"},
    {4, 16, "             Slaves                Free Colored Persons"},
    {4, 17, "        Males       Females         Males       Females"},
};

// A gap of 0 sets two corners side by side: the first box of the lower row ends at column 20 and
// the next starts at 21. That row fills all five places, so no entry with 0 cells ends it.
constexpr BoxRow kBoxes[] = {
    {16, 4, {{{0, 6}, {5, 5}}}},
    {8, 18, {{{0, 4}, {0, 4}, {2, 4}, {0, 4}, {6, 1}}}},
};

// A field inserted or moved here shifts the record bytes of those after it. The male columns 16 &
// Under 18 and 16 & Under 26 overlap, so their sum need not be a number of persons.
constexpr HouseholdField kOwnFields[] = {
    {"Males Under 10", FieldKind::count, 2, 17, 5},
    {"Males 10 & Under 16", FieldKind::count, 2, 20, 5},
    {"Males 16 & Under 18", FieldKind::count, 2, 23, 5},
    {"Males 16 & Under 26", FieldKind::count, 2, 26, 5},
    {"Males 26 & Under 45", FieldKind::count, 2, 29, 5},
    {"Males 45 & Upwards", FieldKind::count, 2, 32, 5},
    {"Females Under 10", FieldKind::count, 2, 41, 5},
    {"Females 10 & Under 16", FieldKind::count, 2, 44, 5},
    {"Females 16 & Under 26", FieldKind::count, 2, 47, 5},
    {"Females 26 & Under 45", FieldKind::count, 2, 50, 5},
    {"Females 45 & Upwards", FieldKind::count, 2, 53, 5},
    {"", FieldKind::count, 2, 36, 10, "foreigners_not_naturalized"},
    {"", FieldKind::count, 2, 35, 12, "engaged_in_agriculture"},
    {"", FieldKind::count, 2, 64, 12, "engaged_in_commerce"},
    {"", FieldKind::count, 2, 47, 13, "engaged_in_manufactures"},
    {"Slave Males Under 14", FieldKind::count, 2, 9, 19},
    {"Slave Males 14 & Under 26", FieldKind::count, 2, 12, 19},
    {"Slave Males 26 & Under 45", FieldKind::count, 2, 15, 19},
    {"Slave Males 45 & Upwards", FieldKind::count, 2, 18, 19},
    {"Slave Females Under 14", FieldKind::count, 2, 22, 19},
    {"Slave Females 14 & Under 26", FieldKind::count, 2, 25, 19},
    {"Slave Females 26 & Under 45", FieldKind::count, 2, 28, 19},
    {"Slave Females 45 & Upwards", FieldKind::count, 2, 31, 19},
    {"Free Colored Males Under 14", FieldKind::count, 2, 37, 19},
    {"Free Colored Males 14 & Under 26", FieldKind::count, 2, 40, 19},
    {"Free Colored Males 26 & Under 45", FieldKind::count, 2, 43, 19},
    {"Free Colored Males 45 & Upwards", FieldKind::count, 2, 46, 19},
    {"Free Colored Females Under 14", FieldKind::count, 2, 50, 19},
    {"Free Colored Females 14 & Under 26", FieldKind::count, 2, 53, 19},
    {"Free Colored Females 26 & Under 45", FieldKind::count, 2, 56, 19},
    {"Free Colored Females 45 & Upwards", FieldKind::count, 2, 59, 19},
    {"All Other Persons Except Indians not Taxed", FieldKind::count, 2, 69, 19},
};

constexpr auto kFields = household_fields(kOwnFields);

// Field 13 is the foreigners' count: the two names are 0 and 1 and the eleven columns of whites 2
// to 12. Its row, 10, is the top line of the second view.
constexpr Section kSections[] = {{0, 1}, {13, 10}};

// The three lists run down independently, so ages on one line need not match: 16 & Under 18 stands
// beside 16 & Under 26 and 26 & Under 45.
constexpr std::string_view kFieldDescriptions[] = {
    "",
    "   Free White Males          Free White Females        Free Colored and Slaves",
    "          Under 10                   Under 10                   Under 14",
    "     10 & Under 16              10 & Under 16              14 & Under 26",
    "     16 & Under 18              16 & Under 26              26 & Under 45",
    "     16 & Under 26              26 & Under 45              45 & Upwards",
    "     26 & Under 45              45 & Upwards",
    "     45 & Upwards",
};

}  // namespace

constexpr HouseholdSchedule kSchedule1820{
    .year = 1820,
    .page_height = 21,
    .texts = kTexts,
    .boxes = kBoxes,
    .fields = kFields,
    .sections = kSections,
    .stacked = {0, 0, 0},
    .status_line = kStatusWithSections,
    .header_spacing = HeaderSpacing::as_1790,
    .field_descriptions = kFieldDescriptions,
};
