#pragma once

#include <array>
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

// The forms of 1830 and 1840 count by the same age bands and so describe
// them alike under the transcription.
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
