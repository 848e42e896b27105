#include "cli/state_codes.h"

#include <algorithm>
#include <iterator>
#include <string>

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
// clang-format on
}  // namespace

bool is_census_state_code(std::string_view code) {
  std::string upper(code);
  for (char& c : upper) c = cp437_upper(c);
  return std::find(std::begin(kCodes), std::end(kCodes), upper) != std::end(kCodes);
}
