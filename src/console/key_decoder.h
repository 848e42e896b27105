#pragma once

#include <optional>
#include <span>

// Turns what curses reads from the terminal into the program's key codes
// (console/keys.h). Curses decodes the key sequences of the terminal's
// terminfo entry; the modified keys that terminfo leaves out or names only as
// extended capabilities are bound to codes of our own (private_key_code).

// One read from curses: a function key (KEY_CODE_YES) or a character.
struct CursesInput {
  bool function_key;
  int code;
};

// The program's key code for an input, or nothing for a key the program has
// no code for (the caller reads on).
std::optional<int> decode_key(CursesInput input);

// The curses code that extra_key_bindings bind for a program key code: above
// every code curses assigns itself, below the 16-bit limit of its key table.
int private_key_code(int program_key);

// A sequence to bind with define_key: either a literal one (as xterm sends
// it) or the name of a terminfo capability holding it.
struct KeyBinding {
  const char* sequence;
  bool is_terminfo_name;
  int program_key;
};
std::span<const KeyBinding> extra_key_bindings();
