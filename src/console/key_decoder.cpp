#include "console/key_decoder.h"

#include <curses.h>

#include <array>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

constexpr int kPrivateBase = 0x6000;
// Program key codes are at most 256 + 255.
constexpr int kPrivateEnd = kPrivateBase + 512;

struct FunctionKey {
  int curses_code;
  int program_key;
};

constexpr std::array<FunctionKey, 17> kFunctionKeys{{
    {KEY_BTAB, key::kShiftTab},
    {KEY_HOME, key::kHome},
    {KEY_UP, key::kUp},
    {KEY_PPAGE, key::kPgUp},
    {KEY_LEFT, key::kLeft},
    {KEY_RIGHT, key::kRight},
    {KEY_END, key::kEnd},
    {KEY_DOWN, key::kDown},
    {KEY_NPAGE, key::kPgDn},
    {KEY_IC, key::kIns},
    {KEY_DC, key::kDel},
    {KEY_BACKSPACE, key::kBackspace},
    {KEY_ENTER, key::kEnter},
    // The keypad's corners, where an application-mode keypad puts Home,
    // PgUp, End and PgDn.
    {KEY_A1, key::kHome},
    {KEY_A3, key::kPgUp},
    {KEY_C1, key::kEnd},
    {KEY_C3, key::kPgDn},
}};

constexpr std::array<KeyBinding, 12> kExtraBindings{{
    {"kEND5", true, key::kCtrlEnd},
    {"kDC5", true, key::kCtrlDel},
    {"\x1b[1;5F", false, key::kCtrlEnd},
    {"\x1b[3;5~", false, key::kCtrlDel},
    // Ctrl-Enter where xterm's modifyOtherKeys or the CSI u protocol is on.
    {"\x1b[27;5;13~", false, key::kCtrlEnter},
    {"\x1b[13;5u", false, key::kCtrlEnter},
    // Cursor keys in normal mode, for terminals that ignore the request to
    // send the application-mode forms that terminfo lists.
    {"\x1b[A", false, key::kUp},
    {"\x1b[B", false, key::kDown},
    {"\x1b[C", false, key::kRight},
    {"\x1b[D", false, key::kLeft},
    {"\x1b[H", false, key::kHome},
    {"\x1b[F", false, key::kEnd},
}};

std::optional<int> decode_function_key(int code) {
  if (code >= kPrivateBase && code < kPrivateEnd) return code - kPrivateBase;
  if (code >= KEY_F(1) && code <= KEY_F(10)) return key::kF1 + (code - KEY_F(1));
  for (const FunctionKey& k : kFunctionKeys) {
    if (k.curses_code == code) return k.program_key;
  }
  return std::nullopt;
}

std::optional<int> decode_character(int code) {
  if (code == 127) return key::kBackspace;
  if (code > 0 && code < 127) return code;
  if (code < 128) return std::nullopt;
  // So that é typed on a UTF-8 keyboard becomes the PC's é.
  if (const auto byte = cp437_byte(static_cast<char32_t>(code))) return *byte;
  return key::kForeignCharacter;
}

}  // namespace

std::optional<int> decode_key(CursesInput input) {
  return input.function_key ? decode_function_key(input.code) : decode_character(input.code);
}

int private_key_code(int program_key) {
  return kPrivateBase + program_key;
}

std::span<const KeyBinding> extra_key_bindings() {
  return kExtraBindings;
}
