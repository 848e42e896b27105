#pragma once

#include <string>
#include <string_view>

// A field's text as one GEDCOM value: code page 437 as UTF-8, a line break
// typed into the field as a space (a value is one line; only a note's own
// lines are lines), and each control code GEDCOM does not allow in a text,
// DEL among them, as the character code page 437 shows for it, so that
// "\x7F" reads as the "⌂" the screen showed. A tab stays a tab; a NUL ends
// the text.
std::string gedcom_text(std::string_view cp437);
void append_gedcom_text(std::string& out, std::string_view cp437);

// Writes the same from `out` on, which has room for three bytes for each
// byte of `cp437`; answers the end of what it wrote.
char* write_gedcom_text(char* out, std::string_view cp437);

// Whether a byte is the same in GEDCOM text: printable ASCII or the tab.
inline bool plain_gedcom_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x20 && b < 0x7F) || c == '\t';
}
