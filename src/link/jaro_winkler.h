#pragma once

#include <string_view>

// The Jaro-Winkler similarity of two texts, from 0 to 1.
double jaro_winkler(std::string_view a, std::string_view b);
