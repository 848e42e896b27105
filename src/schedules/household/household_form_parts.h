#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "schedules/household/household_schedule.h"

// What the household forms of all years share: the head's names on page row
// 1, always fields 0 and 1, and the two status lines.

inline constexpr HouseholdField kSurnameField{"LASTNAME", 6, FieldKind::surname, 20, 17, 1};
inline constexpr HouseholdField kOtherNamesField{
    "Other Names", 32, FieldKind::other_names, 15, 57, 1};
inline constexpr FixedText kLastnameLabel{7, 1, "Lastname:"};
inline constexpr FixedText kFirstnameLabel{44, 1, " Firstname:"};

inline constexpr std::string_view kStatusOneSection =
    "F7 when finished                            ENTER/TAB/SHIFT-TAB to move cursor";
inline constexpr std::string_view kStatusWithSections =
    "F7 when finished     ENTER/TAB/SHIFT-TAB to move cursor     PgUp/PgDn for more";

// The forms of 1830 and 1840 count the free white persons by the same age
// bands in the same boxes, over the boxes of the free coloured persons and
// the slaves, and so describe them alike under the transcription.
inline constexpr BoxRow kBoxes1830[] = {
    {20, 5, {{{0, 13}}}},
    {20, 10, {{{0, 13}}}},
    {2, 18, {{{0, 6}, {0, 6}, {1, 6}, {0, 6}}}},
};

// The names, then the males and the females of each age band: the first
// section of both forms.
inline constexpr HouseholdField kFieldsOfTheWhites1830[] = {
    kSurnameField,
    kOtherNamesField,
    {"Males Under 5", 48, FieldKind::count, 2, 21, 6},
    {"Males 5 & Under 10", 49, FieldKind::count, 2, 24, 6},
    {"Males 10 & Under 15", 50, FieldKind::count, 2, 27, 6},
    {"Males 15 & Under 20", 51, FieldKind::count, 2, 30, 6},
    {"Males 20 & Under 30", 52, FieldKind::count, 2, 33, 6},
    {"Males 30 & Under 40", 53, FieldKind::count, 2, 36, 6},
    {"Males 40 & Under 50", 54, FieldKind::count, 2, 39, 6},
    {"Males 50 & Under 60", 55, FieldKind::count, 2, 42, 6},
    {"Males 60 & Under 70", 56, FieldKind::count, 2, 45, 6},
    {"Males 70 & Under 80", 57, FieldKind::count, 2, 48, 6},
    {"Males 80 & Under 90", 58, FieldKind::count, 2, 51, 6},
    {"Males 90 & Under 100", 59, FieldKind::count, 2, 54, 6},
    {"Males 100 & Upwards", 60, FieldKind::count, 2, 57, 6},
    {"Females Under 5", 61, FieldKind::count, 2, 21, 11},
    {"Females 5 & Under 10", 62, FieldKind::count, 2, 24, 11},
    {"Females 10 & Under 15", 63, FieldKind::count, 2, 27, 11},
    {"Females 15 & Under 20", 64, FieldKind::count, 2, 30, 11},
    {"Females 20 & Under 30", 65, FieldKind::count, 2, 33, 11},
    {"Females 30 & Under 40", 66, FieldKind::count, 2, 36, 11},
    {"Females 40 & Under 50", 67, FieldKind::count, 2, 39, 11},
    {"Females 50 & Under 60", 68, FieldKind::count, 2, 42, 11},
    {"Females 60 & Under 70", 69, FieldKind::count, 2, 45, 11},
    {"Females 70 & Under 80", 70, FieldKind::count, 2, 48, 11},
    {"Females 80 & Under 90", 71, FieldKind::count, 2, 51, 11},
    {"Females 90 & Under 100", 72, FieldKind::count, 2, 54, 11},
    {"Females 100 & Upwards", 73, FieldKind::count, 2, 57, 11},
};

// A form's fields, the parts one after another.
template <std::size_t... Count>
consteval std::array<HouseholdField, (Count + ...)> joined_fields(
    const HouseholdField (&... parts)[Count]) {
  std::array<HouseholdField, (Count + ...)> fields{};
  std::size_t next = 0;
  ((std::copy(std::begin(parts), std::end(parts),
              fields.begin() + static_cast<std::ptrdiff_t>(next)),
    next += Count),
   ...);
  return fields;
}

// The forms of 1830 and 1840 describe their age bands alike under the
// transcription.
inline constexpr std::array<std::string_view, 8> kFieldDescriptions1830 = {
    "                      Whites                        Free Colored and Slaves",
    "           Under  5            50 & Under 60                 Under 10",
    "       5 & Under 10            60 & Under 70            10 & Under 24",
    "      10 & Under 15            70 & Under 80            24 & Under 36",
    "      15 & Under 20            80 & Under 90            36 & Under 55",
    "      20 & Under 30            90 & Under 100           55 & Under 100",
    "      30 & Under 40           100 & Upwards            100 & Upwards",
    "      40 & Under 50",
};
