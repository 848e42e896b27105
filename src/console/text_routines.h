#pragma once

#include <string>

// In-place routines for the NUL-terminated text of fixed-width fields. Each
// answers the text it was given, so calls can be chained.

// Writes `count` copies of `ch` and a NUL after them; `buffer` holds at least
// count + 1 bytes.
char* fill_string(char* buffer, int count, char ch);
// True for an empty text or one of spaces only.
bool is_blank(const char* text);
// Drops trailing spaces; a blank text keeps its spaces.
char* trim_right_unless_blank(char* text);
// Moves a non-blank text left over its leading spaces and pads the end with
// as many, so the length stays; a blank text is left alone.
char* left_justify(char* text);
// Lower-cases every letter, then upper-cases the first character and every
// character after a space: "MARY ANN" -> "Mary Ann", "O'NEIL" -> "O'neil".
char* capitalize_words(char* text);
// Drops trailing spaces; a blank text becomes empty.
char* trim_right(char* text);
// Upper-cases the letters, those of code page 437 that have a capital
// included (surnames and states are stored so).
char* upper_case(char* text);

// Breaks `rest` for a line of `width` (> 0) characters. When it is longer,
// `first` gets the text before the last space at positions width - 1 down to
// 1 and `rest` the text after that space; with no such space the cut falls
// after `width` characters. Answers false, changing nothing, when `rest`
// already fits.
bool split_at_width(int width, std::string& first, std::string& rest);
