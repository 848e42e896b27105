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
