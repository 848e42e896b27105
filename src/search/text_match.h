#pragma once

#include <string>
#include <string_view>

// The text tests of the search. Letters change case as code page 437 has
// them: é matches É as e matches E.

std::string lower_letters(std::string_view text);

// Equal when equal letter for letter, whatever the case of each.
bool same_ignoring_case(std::string_view a, std::string_view b);

// Whether `needle`, already in lower case, occurs in `haystack` once that
// is turned to lower case.
bool contains_lower(std::string_view haystack, std::string_view needle);
