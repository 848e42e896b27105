#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "schedules/household/household_schedule.h"
#include "store/person_layout.h"

// What the household forms of all years share: the head's names on page row
// 1, always fields 0 and 1, and the two status lines.

inline constexpr HouseholdField kSurnameField{.caption = "LASTNAME",
                                              .kind = FieldKind::surname,
                                              .width = 20,
                                              .column = 17,
                                              .row = 1,
                                              .offset = static_cast<int>(kPersonSurname.offset)};
inline constexpr HouseholdField kOtherNamesField{
    .caption = "Other Names",
    .kind = FieldKind::other_names,
    .width = 15,
    .column = 57,
    .row = 1,
    .offset = static_cast<int>(kPersonOtherNames.offset)};
static_assert(kSurnameField.width + 1 == static_cast<int>(kPersonSurname.size));
static_assert(kOtherNamesField.width + 1 == static_cast<int>(kPersonOtherNames.size));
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

// The males and the females of each age band, after the names the rest of
// the first section of both forms.
inline constexpr HouseholdField kFieldsOfTheWhites1830[] = {
    {"Males Under 5", FieldKind::count, 2, 21, 6},
    {"Males 5 & Under 10", FieldKind::count, 2, 24, 6},
    {"Males 10 & Under 15", FieldKind::count, 2, 27, 6},
    {"Males 15 & Under 20", FieldKind::count, 2, 30, 6},
    {"Males 20 & Under 30", FieldKind::count, 2, 33, 6},
    {"Males 30 & Under 40", FieldKind::count, 2, 36, 6},
    {"Males 40 & Under 50", FieldKind::count, 2, 39, 6},
    {"Males 50 & Under 60", FieldKind::count, 2, 42, 6},
    {"Males 60 & Under 70", FieldKind::count, 2, 45, 6},
    {"Males 70 & Under 80", FieldKind::count, 2, 48, 6},
    {"Males 80 & Under 90", FieldKind::count, 2, 51, 6},
    {"Males 90 & Under 100", FieldKind::count, 2, 54, 6},
    {"Males 100 & Upwards", FieldKind::count, 2, 57, 6},
    {"Females Under 5", FieldKind::count, 2, 21, 11},
    {"Females 5 & Under 10", FieldKind::count, 2, 24, 11},
    {"Females 10 & Under 15", FieldKind::count, 2, 27, 11},
    {"Females 15 & Under 20", FieldKind::count, 2, 30, 11},
    {"Females 20 & Under 30", FieldKind::count, 2, 33, 11},
    {"Females 30 & Under 40", FieldKind::count, 2, 36, 11},
    {"Females 40 & Under 50", FieldKind::count, 2, 39, 11},
    {"Females 50 & Under 60", FieldKind::count, 2, 42, 11},
    {"Females 60 & Under 70", FieldKind::count, 2, 45, 11},
    {"Females 70 & Under 80", FieldKind::count, 2, 48, 11},
    {"Females 80 & Under 90", FieldKind::count, 2, 51, 11},
    {"Females 90 & Under 100", FieldKind::count, 2, 54, 11},
    {"Females 100 & Upwards", FieldKind::count, 2, 57, 11},
};

// A year's fields: the names, then the parts one after another, packed
// into the record's details: a count takes one byte, a text its width + 1.
template <std::size_t... Count>
consteval std::array<HouseholdField, 2 + (Count + ...)> household_fields(
    const HouseholdField (&... parts)[Count]) {
  std::array<HouseholdField, 2 + (Count + ...)> fields{kSurnameField, kOtherNamesField};
  std::size_t next = 2;
  int offset = static_cast<int>(kPersonDetails.offset);
  const auto add = [&](const HouseholdField& field) {
    fields.at(next) = field;
    fields.at(next++).offset = offset;
    offset += field.kind == FieldKind::count ? 1 : field.width + 1;
  };
  (std::ranges::for_each(parts, add), ...);
  if (offset > static_cast<int>(kPersonDetails.end())) {
    throw "the fields do not fit in the person record";
  }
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
