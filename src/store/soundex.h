#pragma once

#include <cstddef>

// The phonetic code stored beside every surname and compared byte for byte
// with codes computed later, so these rules must never drift: the first
// character as it stands, then three codes of the following letters, '0'
// where the name runs out.
inline constexpr std::size_t kSoundexSize = 5;

// Codes at most the first 20 characters of `name` (a NUL-terminated text)
// into `code`: four characters and a NUL. Letters are coded without regard
// to case or accent (an accented letter as its base letters, Ü as U, ß as
// SS) and trailing spaces do not count; every other character, inner
// spaces and digits included, stands for itself. A blank name gives a code
// whose first byte is NUL.
void soundex_code(const char* name, char (&code)[kSoundexSize]);
