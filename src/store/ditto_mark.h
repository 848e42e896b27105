#pragma once

#include <string_view>

// Whether a surname is a ditto mark, the census sheets' way of repeating
// the surname on the line above: ", "", do, do. or ditto, in any case and
// with or without spaces. The entry forms finish such a surname as a blank
// one; the check finds those stored by older versions.
bool is_ditto_mark(std::string_view surname);
