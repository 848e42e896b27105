#pragma once

#include <string_view>

// Whether `code` is the two-letter code of a place the federal census
// enumerated from 1790 to 1920: a state or the District of Columbia by its
// postal code, a territory of those years (Alaska, Hawaii, Puerto Rico,
// Guam, American Samoa, the Canal Zone, the Virgin Islands), or a
// territory since gone by the code transcribers write for it (DT Dakota
// Territory, IT Indian Territory, OT Orleans or Oklahoma Territory).
// Letters count in either case.
bool is_census_state_code(std::string_view code);
