#pragma once

#include <string_view>

// The text tests of the search. Neither case nor accents count: criteria
// are kept folded (fold_letters of text/cp437_letters.h) and each stored
// text is folded the same way before it is compared, so that é matches É
// as e matches E, and PENA matches PEÑA and Peña. What is stored is never
// changed.

// Whether `stored` reads, folded, as `wanted`, a folded criterion.
bool same_letters(std::string_view stored, std::string_view wanted);

// Whether `wanted`, a folded criterion, occurs in `stored` once that is
// folded.
bool contains_letters(std::string_view stored, std::string_view wanted);
