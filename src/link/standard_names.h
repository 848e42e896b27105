#pragma once

#include <string>
#include <string_view>

// Names and places as census linkers compare them: written the many ways
// enumerators and transcribers wrote them, read as one.

// A name in capitals A to Z and single spaces: case and accents folded
// (MÜLLER as MULLER), punctuation dropped, spaces run together.
std::string plain_name(std::string_view text);

// A place or page of a citation the same way, keeping its digits: page 12
// is not page 257, nor District 4 District 14.
std::string plain_place(std::string_view text);

// The first given name as the name it stands for: the enumerators'
// abbreviations (Wm, Jno, Chas, Geo, Thos) and the common nicknames (Maggie,
// Lizzie, Polly, Bill) as the full name; any other as it stands.
std::string standard_given_name(std::string_view given_names);

// A birthplace as one code: a state or territory by its postal code
// (New York, N.Y., NY as NY), a country by its English name in capitals
// (Ireland, Irel., Ire as IRELAND); anything else as its plain text.
std::string standard_birthplace(std::string_view birthplace);
