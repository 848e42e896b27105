#pragma once

#include <deque>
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

// Puts the keys together from what curses reads one at a time: its function
// keys, and characters byte by byte. Curses' own wide-character read throws
// away the keys typed just after a broken UTF-8 sequence, and a letter whose
// bytes arrive slowly; here a broken sequence is one foreign character, the
// byte that broke it is read afresh, and a letter may take its time.
class KeyDecoder {
 public:
  // `utf8`: the terminal sends UTF-8; otherwise each byte is one character
  // of the locale's single-byte character set.
  explicit KeyDecoder(bool utf8) : utf8_(utf8) {}

  // One read from wgetch: a byte (0 to 255) or a curses key code.
  void feed(int code);
  // The next whole key, if one is ready.
  std::optional<int> next();

 private:
  void feed_utf8(unsigned char byte);
  void add_character(char32_t character);
  void break_sequence();

  bool utf8_;
  // The character being put together, the bytes it still needs, and the
  // range its next byte must lie in.
  char32_t partial_ = 0;
  int needed_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
  std::deque<int> keys_;
};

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
