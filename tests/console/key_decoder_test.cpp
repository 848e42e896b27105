/*
 * Checks the translation of curses input into the program's key codes at two levels. decode_key
 * turns a single function key or character into a code or into nothing, and KeyDecoder gathers
 * single bytes into UTF-8 characters first. The bindings in between give private codes to modified
 * keys, and those codes must lead back through decode_key to the same keys. No terminal is opened;
 * the inputs are plain values.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"

// Last: curses.h defines macros that clash with names in other headers.
#include <curses.h>

namespace {

// An empty expected value means that the input yields no key at all. That differs from
// kForeignCharacter, which is delivered as a key so that a field can refuse it with a bell.
struct DecodeCase {
  const char* name;
  CursesInput input;
  std::optional<int> expected;
};

// The flag keeps curses key codes apart from characters, whose numbers may overlap with them.
CursesInput function_key(int code) {
  return {true, code};
}
// Here code is a whole Unicode character, not a byte: 0xE9 is é and comes out as 130, its place in
// code page 437.
CursesInput character(int code) {
  return {false, code};
}

// CR and LF stay apart as Enter (13) and Ctrl-Enter (10), so input that turned CR into LF would
// change the key. Ctrl-H, the DEL byte and the Backspace key all meet at 8. F1 to F10 run from 315
// to 324, and F11 has no code.
const DecodeCase kDecodeCases[] = {
    {"F1", function_key(KEY_F(1)), 315},
    {"F3", function_key(KEY_F(3)), key::kF3},
    {"F7", function_key(KEY_F(7)), 321},
    {"F10", function_key(KEY_F(10)), 324},
    {"F11 has no code", function_key(KEY_F(11)), std::nullopt},
    {"Shift-Tab", function_key(KEY_BTAB), 271},
    {"Home", function_key(KEY_HOME), 327},
    {"Up", function_key(KEY_UP), 328},
    {"PgUp", function_key(KEY_PPAGE), 329},
    {"Left", function_key(KEY_LEFT), 331},
    {"Right", function_key(KEY_RIGHT), 333},
    {"End", function_key(KEY_END), 335},
    {"Down", function_key(KEY_DOWN), 336},
    {"PgDn", function_key(KEY_NPAGE), 337},
    {"Ins", function_key(KEY_IC), 338},
    {"Del", function_key(KEY_DC), 339},
    {"Backspace key", function_key(KEY_BACKSPACE), 8},
    {"keypad Enter", function_key(KEY_ENTER), 13},
    {"keypad Home", function_key(KEY_A1), 327},
    {"keypad PgUp", function_key(KEY_A3), 329},
    {"keypad End", function_key(KEY_C1), 335},
    {"keypad PgDn", function_key(KEY_C3), 337},
    {"bound Ctrl-End", function_key(private_key_code(key::kCtrlEnd)), 373},
    {"bound Ctrl-Del", function_key(private_key_code(key::kCtrlDel)), 403},
    {"bound Ctrl-Enter", function_key(private_key_code(key::kCtrlEnter)), 10},
    {"mouse", function_key(KEY_MOUSE), std::nullopt},
    {"a key curses named itself", function_key(KEY_MAX + 5), std::nullopt},
    {"letter a", character('a'), 97},
    {"letter A", character('A'), 65},
    {"space", character(' '), 32},
    {"tilde", character('~'), 126},
    {"Tab", character('\t'), 9},
    {"Enter (CR)", character('\r'), 13},
    {"Ctrl-J as Ctrl-Enter", character('\n'), 10},
    {"Esc", character(27), 27},
    {"Ctrl-H", character(8), 8},
    {"DEL byte as Backspace", character(127), 8},
    {"NUL", character(0), std::nullopt},
    {"e acute", character(0xE9), 130},
    {"C cedilla", character(0xC7), 128},
    {"sharp s", character(0xDF), 225},
    {"no-break space", character(0xA0), 255},
    {"medium shade", character(0x2592), 177},
    {"euro sign has no PC glyph", character(0x20AC), key::kForeignCharacter},
    {"smiley is a glyph, not a key", character(0x263A), key::kForeignCharacter},
};

TEST(KeyDecoder, DecodesEachInput) {
  for (const DecodeCase& c : kDecodeCases) {
    EXPECT_EQ(decode_key(c.input), c.expected) << c.name;
  }
}

// sequence is either the raw bytes a terminal sends or the name of a terminfo capability, as the
// flag says; both kinds can lead to the same key.
struct BindingCase {
  std::string_view sequence;
  bool is_terminfo_name;
  int program_key;
};

// What xterm sends for the keys its terminfo entry leaves out or names only
// as extended capabilities.
const BindingCase kBindingCases[] = {
    {"\x1b[1;5F", false, key::kCtrlEnd},
    {"\x1b[3;5~", false, key::kCtrlDel},
    {"\x1b[27;5;13~", false, key::kCtrlEnter},
    {"\x1b[13;5u", false, key::kCtrlEnter},
    {"kEND5", true, key::kCtrlEnd},
    {"kDC5", true, key::kCtrlDel},
};

// Both the text and its kind must match, so a capability name is not mistaken for raw bytes. No
// match answers nothing, which fails the comparison with a key.
std::optional<int> bound_key(std::string_view sequence, bool is_terminfo_name) {
  for (const KeyBinding& b : extra_key_bindings()) {
    if (b.sequence == sequence && b.is_terminfo_name == is_terminfo_name) return b.program_key;
  }
  return std::nullopt;
}

TEST(KeyDecoder, BindsTheModifiedKeysOfXterm) {
  for (const BindingCase& c : kBindingCases) {
    // Leaves the first character out of the message, which keeps a raw ESC from reaching the
    // terminal; a name such as kEND5 appears as END5.
    EXPECT_EQ(bound_key(c.sequence, c.is_terminfo_name), c.program_key) << c.sequence.substr(1);
  }
}

TEST(KeyDecoder, EveryBindingDecodesToItsKey) {
  for (const KeyBinding& b : extra_key_bindings()) {
    // The round trip also proves that two different bound keys never share a private code, since
    // one code can decode to one key only.
    EXPECT_EQ(decode_key({true, private_key_code(b.program_key)}), b.program_key)
        << (b.sequence + 1);
  }
}

}  // namespace

namespace {

struct SequenceCase {
  const char* name;
  std::vector<int> reads;  // bytes, or curses key codes above 255
  std::vector<int> keys;
};

constexpr int kForeign = key::kForeignCharacter;

// A sequence cut short gives one foreign key for its valid start, and the input that cut it is
// then decoded by itself: 0xC3, 0xC3, 0xA9 gives a foreign key and 130. Bytes that cannot start or
// continue a valid sequence count singly, so the surrogate 0xED, 0xA0, 0x80 gives three foreign
// keys.
const SequenceCase kUtf8Cases[] = {
    {"ASCII letters", {'a', 'b'}, {'a', 'b'}},
    {"two-byte e acute", {0xC3, 0xA9}, {130}},
    {"three-byte medium shade", {0xE2, 0x96, 0x92}, {177}},
    {"four-byte emoji has no PC glyph", {0xF0, 0x9F, 0x98, 0x80}, {kForeign}},
    {"lone continuation byte, then a letter", {0x80, 'a'}, {kForeign, 'a'}},
    {"invalid byte, then ESC", {0xFF, 27}, {kForeign, 27}},
    {"overlong lead byte", {0xC0, 0xAF, 'x'}, {kForeign, kForeign, 'x'}},
    {"sequence cut short by a letter", {0xC3, 'b'}, {kForeign, 'b'}},
    {"sequence cut short by ESC", {0xE2, 0x96, 27}, {kForeign, 27}},
    {"sequence cut short by a new sequence", {0xC3, 0xC3, 0xA9}, {kForeign, 130}},
    {"sequence cut short by a function key", {0xC3, KEY_UP}, {kForeign, key::kUp}},
    {"surrogate", {0xED, 0xA0, 0x80}, {kForeign, kForeign, kForeign}},
    {"past U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, {kForeign, kForeign, kForeign, kForeign}},
    {"function key between characters", {'a', KEY_F(7), 0xC3, 0xBC}, {'a', key::kF7, 129}},
    {"unbound function key", {KEY_F(11), 'a'}, {'a'}},
};

// Drains the decoder after each read, because one read can release several keys: the b after a
// lone 0xC3 gives the foreign key and then b. An unfinished sequence gives none yet.
std::vector<int> decode_all(KeyDecoder& decoder, const std::vector<int>& reads) {
  std::vector<int> keys;
  for (const int read : reads) {
    decoder.feed(read);
    while (const auto key = decoder.next()) keys.push_back(*key);
  }
  return keys;
}

TEST(KeyDecoder, PutsUtf8CharactersTogether) {
  for (const SequenceCase& c : kUtf8Cases) {
    // A new decoder for each case, so that bytes left over from one cannot join the next.
    KeyDecoder decoder(true);
    EXPECT_EQ(decode_all(decoder, c.reads), c.keys) << c.name;
  }
}

// Nothing is decided on time: however long the second byte takes, the
// letter is whole when it comes.
TEST(KeyDecoder, AnUnfinishedLetterWaitsForItsLastByte) {
  // The same decoder serves both calls, as it must carry the first two bytes over to the third.
  KeyDecoder decoder(true);
  EXPECT_EQ(decode_all(decoder, {0xE2, 0x96}), std::vector<int>{});
  EXPECT_EQ(decode_all(decoder, {0x92}), std::vector<int>{177});
}

}  // namespace
