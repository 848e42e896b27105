#pragma once

#include <initializer_list>
#include <string>

// Lookups in the terminfo entry of the terminal curses is driving; valid once
// curses has started. Apart from curses_terminal.cpp because term.h defines
// macros for every capability name (bell, lines, columns...).

// The string capability's value, or nullptr when the entry has none.
const char* terminfo_string(const char* capability);
// The capabilities' strings one after another, as tputs would send them
// (padding worked out); missing ones are left out.
std::string terminfo_sequence(std::initializer_list<const char*> capabilities);
// A parameterised string capability with its parameters filled in (as tputs
// sends it), or an empty string when the entry has none.
std::string terminfo_format(const char* capability, int first, int second = 0);
// A numeric capability, or -1 when the entry has none.
int terminfo_number(const char* capability);
