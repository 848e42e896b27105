#pragma once

#include <cstdint>
#include <string_view>

// The value of a number field as the standard string-to-integer conversion
// reads it: leading white space skipped, an optional sign, the digits up to
// the first other character, 0 when there are none; kept as a signed 16-bit
// value, wrapping as such a value would.
std::int16_t leading_number(std::string_view text);
