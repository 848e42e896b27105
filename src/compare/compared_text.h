#pragma once

#include <string>
#include <string_view>

// How the compare reads a transcribed field: what a reader of the page
// would call the same text is the same.

// The field's text as compared: padding on either side dropped, and, where
// `case_free`, every letter in one case (code page 437's pairs), for the
// fields the forms upper-case or capitalise whatever was typed.
std::string compared_text(std::string_view text, bool case_free);

// Writes the text to `out`, which has room for it, with every letter in one
// case (code page 437's pairs); answers the end of what it wrote.
char* fold_case(std::string_view text, char* out);

// Whether two transcriptions of a field say the same.
bool same_reading(std::string_view a, std::string_view b, bool case_free);
