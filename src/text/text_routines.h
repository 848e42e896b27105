#pragma once

#include <span>
#include <string>

// In-place routines for the text of fixed-width fields. A field is its
// bytes; its text ends at the first NUL or, where a damaged record holds
// none, at the field's end, and no routine reads or writes past that. Each
// answers the field it was given, so calls can be chained.

// Writes `count` copies of `ch` and a NUL after them; `buffer` holds at least
// count + 1 bytes.
char* fill_string(char* buffer, int count, char ch);
// True for an empty text or one of spaces only.
bool is_blank(std::span<const char> field);
// Drops trailing spaces (a NUL after the last kept character, where it
// fits); a blank text keeps its spaces.
std::span<char> trim_right_unless_blank(std::span<char> field);
// Moves a non-blank text left over its leading spaces and pads the end with
// as many, so the length stays; a blank text is left alone.
std::span<char> left_justify(std::span<char> field);
// Lower-cases every letter, then upper-cases the first character and every
// character after a space: "MARY ANN" -> "Mary Ann", "O'NEIL" -> "O'neil".
std::span<char> capitalize_words(std::span<char> field);
// Upper-cases the letters, those of code page 437 that have a capital
// included (surnames and states are stored so).
std::span<char> upper_case(std::span<char> field);
// Drops trailing spaces from a NUL-terminated text; a blank text becomes
// empty.
char* trim_right(char* text);

// Breaks `rest` for a line of `width` (> 0) characters. When it is longer,
// `first` gets the text before the last space at positions width - 1 down to
// 1 and `rest` the text after that space; with no such space the cut falls
// after `width` characters. Answers false, changing nothing, when `rest`
// already fits.
bool split_at_width(int width, std::string& first, std::string& rest);
