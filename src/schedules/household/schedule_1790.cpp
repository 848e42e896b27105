/*
 * Lays out the 1790 household page as constant tables and binds them into one schedule, with five
 * one-byte counts entered in a single view.
 */
#include "schedules/household/household_form_parts.h"
#include "schedules/household/household_schedule.h"

// The 1790 form, page rows 1 to 8 of 12:
//
//       Lastname:                             Firstname:
//
//
//                    Free Whites
//                 Males    Females    Slaves   Other
//                ┌──┬──┐     ┌──┐      ┌──┐     ┌──┐
//                │  │  │     │  │      │  │     │  │
//                └──┴──┘     └──┘      └──┘     └──┘

namespace {

constexpr FixedText kTexts[] = {
    kLastnameLabel,
    kFirstnameLabel,
    {21, 4, "Free Whites"},
    {18, 5, "Males    Females    Slaves   Other"},
};

// The left corner is at column 17, so the cells start at 18 and 21, where the first two counts
// stand; a box of n cells is 3n + 1 columns wide.
constexpr BoxRow kBoxes[] = {
    {17, 6, {{{0, 2}, {5, 1}, {6, 1}, {5, 1}}}},
};

constexpr HouseholdField kOwnFields[] = {
    {"Males 16 & Upwards", FieldKind::count, 2, 18, 7},
    {"Males Under 16", FieldKind::count, 2, 21, 7},
    {"Females", FieldKind::count, 2, 30, 7},
    {"Slaves", FieldKind::count, 2, 40, 7},
    {"All Other Free Persons Except Indians Not Taxed", FieldKind::count, 2, 49, 7},
};

constexpr auto kFields = household_fields(kOwnFields);

constexpr Section kSections[] = {{0, 1}};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it constexpr
// would keep the name inside this file.
constexpr HouseholdSchedule kSchedule1790{
    .year = 1790,
    .page_height = 12,
    .texts = kTexts,
    .boxes = kBoxes,
    .fields = kFields,
    .sections = kSections,
    .stacked = {0, 0, 0},
    .status_line = kStatusOneSection,
    .header_spacing = HeaderSpacing::as_1790,
    .field_descriptions = {},
};
