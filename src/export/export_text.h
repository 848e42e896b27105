#pragma once

#include <string>
#include <string_view>

// Text of the record files as the exports write it: code page 437 turned
// into UTF-8. The letters and signs above 127 become their Unicode
// characters; the control codes stay what they are (a line break typed into
// a field is a line break, not the PC's picture of one), a NUL ends the text.

// The field's text without the spaces that pad it on either side.
std::string_view trimmed(std::string_view text);

// Writes `text` as UTF-8 from `out` on, which has room for three bytes for
// each of its bytes; answers the end of what it wrote.
char* write_export_text(char* out, std::string_view text);

// Appends `text` as UTF-8 to `out`.
void append_export_text(std::string& out, std::string_view text);
std::string export_text(std::string_view text);
