#pragma once

#include <string_view>

// How alike two spellings of a name are.

// The Jaro-Winkler similarity of two texts, from 0 to 1.
double jaro_winkler(std::string_view a, std::string_view b);

// Whether one letter put in, left out or misread, or two swapped, make
// one text of the other.
bool one_letter_apart(std::string_view a, std::string_view b);

// Whether at most two such slips, each a letter put in, left out or
// misread or two swapped, make one text of the other.
bool two_letters_apart(std::string_view a, std::string_view b);
