#pragma once

#include <string>
#include <string_view>

// The New York State Identification and Intelligence System's phonetic
// code of a surname (Taft, 1970), as census linkers use it beside Soundex:
// it keeps more of a name's vowels and letter order, so that fewer
// unrelated names share a code. `name` is in capitals A to Z (other bytes
// are skipped); the code is at most six letters, empty for no letters.
std::string nysiis_code(std::string_view name);
