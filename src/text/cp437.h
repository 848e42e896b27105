#pragma once

#include <optional>
#include <string>
#include <string_view>

// Its letters, their case pairs and base letters, are those of
// text/cp437_letters.h.
#include "text/cp437_letters.h"

// The Unicode code point of the glyph a PC screen shows for a code page 437
// byte (the symbols for 1 to 31 and 127 included; 0 shows as a space).
char32_t cp437_glyph(unsigned char byte);
// A code page 437 text as UTF-8, byte by byte through cp437_glyph.
std::string cp437_to_utf8(std::string_view text);
// The same appended to `out`.
void append_cp437_as_utf8(std::string& out, std::string_view text);

// The byte 128 to 255 whose glyph is `ch`, or nothing when code page 437 has
// no such character.
std::optional<unsigned char> cp437_byte(char32_t ch);
// A UTF-8 text in code page 437: ASCII as it is, every other character as
// its byte; nothing when a character has none or the text is not UTF-8.
std::optional<std::string> utf8_to_cp437(std::string_view text);
