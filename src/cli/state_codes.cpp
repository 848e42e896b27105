#include "cli/state_codes.h"

#include <algorithm>
#include <iterator>

#include "text/cp437_letters.h"

namespace {
// clang-format off
constexpr std::string_view kCodes[] = {
    // The states and the District of Columbia.
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
    "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
    "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
    "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY",
    // The territories of 1900 to 1920 that never became states.
    "PR", "GU", "AS", "CZ", "VI",
    // The territories since gone.
    "DT", "IT", "OT",
};
static_assert(std::all_of(std::begin(kCodes), std::end(kCodes),
                          [](std::string_view code) { return code.size() == 2; }));
// clang-format on
}  // namespace

// Every code is two letters: compared a letter at a time, since every page
// of a database is checked.
bool is_census_state_code(std::string_view code) {
  if (code.size() != 2) return false;
  const char first = cp437_upper(code[0]), second = cp437_upper(code[1]);
  return std::any_of(std::begin(kCodes), std::end(kCodes), [&](std::string_view known) {
    return known[0] == first && known[1] == second;
  });
}
