#pragma once

#include <string>
#include <string_view>

// How the compare reads a transcribed field: what a reader of the page
// would call the same text is the same.

// The field's text as compared: padding on either side dropped, and, where
// `fold_case`, every letter in one case (code page 437's pairs), for the
// fields the forms upper-case or capitalise whatever was typed.
std::string compared_text(std::string_view text, bool fold_case);

// Whether two transcriptions of a field say the same.
bool same_reading(std::string_view a, std::string_view b, bool fold_case);
