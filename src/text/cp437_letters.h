#pragma once

#include <string>
#include <string_view>

// The letters of code page 437, from one table: which bytes are letters,
// which pairs of them are one letter in two cases, and which base letters an
// accented one stands for. Everything that folds case or accents (entry
// forms, database names, Soundex, the search) goes through these, so that
// no two places disagree on what a letter is.

// Letter case: A to Z, and every pair code page 437 has in both cases (é and
// É, ü and Ü, ñ and Ñ, ä, ö, å, ç, æ, σ and Σ, φ and Φ); every other byte,
// the letters without a capital included, is its own case.
char cp437_upper(char c);
char cp437_lower(char c);
// The letters a name is written with: A to Z and a to z, and code page 437's
// accented and Greek letters (ß among them).
bool cp437_is_letter(unsigned char byte);

// The text with every letter as the capital base letters it is read as where
// accents do not count: Ü -> U, ñ -> N, é -> E, æ -> AE, ß -> SS; a Greek
// letter as its capital where it has one. Other bytes stay as they are, so
// the text keeps its spaces and punctuation.
std::string fold_letters(std::string_view text);
// What fold_letters makes of one byte: one or two bytes.
std::string_view fold_letter(char c);
// The same into `out`, which it replaces: a caller that folds many texts
// keeps one buffer.
void fold_letters_into(std::string_view text, std::string& out);
// Whether the text holds a letter that fold_letters reads as other letters
// than its own capital: an accented Latin letter, or ß.
bool has_accented_letter(std::string_view text);
