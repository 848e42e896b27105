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
