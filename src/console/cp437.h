#pragma once

#include <string>
#include <string_view>

// The Unicode code point of the glyph a PC screen shows for a code page 437
// byte (the symbols for 1 to 31 and 127 included; 0 shows as a space).
char32_t cp437_glyph(unsigned char byte);
// A code page 437 text as UTF-8, byte by byte through cp437_glyph.
std::string cp437_to_utf8(std::string_view text);
