#include "console/key_decoder.h"

#include <curses.h>

#include <array>
#include <cwchar>

#include "console/keys.h"
#include "text/cp437.h"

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

constexpr std::array<KeyBinding, 16> kExtraBindings{{
    // Bracketed paste, which the terminal is asked for.
    {"PS", true, key::kPasteStart},
    {"PE", true, key::kPasteEnd},
    {"\x1b[200~", false, key::kPasteStart},
    {"\x1b[201~", false, key::kPasteEnd},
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

// The first byte of a UTF-8 sequence: how many bytes follow and which
// values the second may take (so that overlong forms, surrogates and code
// points past U+10FFFF are broken sequences).
struct Utf8Lead {
  unsigned char first;
  unsigned char last;
  int following;
  unsigned char second_low;
  unsigned char second_high;
};

constexpr std::array<Utf8Lead, 8> kUtf8Leads{{
    {0xC2, 0xDF, 1, 0x80, 0xBF},
    {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF},
    {0xF4, 0xF4, 3, 0x80, 0x8F},
}};

const Utf8Lead* utf8_lead(unsigned char byte) {
  for (const Utf8Lead& lead : kUtf8Leads) {
    if (byte >= lead.first && byte <= lead.last) return &lead;
  }
  return nullptr;
}

}  // namespace

void KeyDecoder::feed(int code) {
  if (code > 255) {
    break_sequence();
    if (const auto key = decode_key({true, code})) keys_.push_back(*key);
  } else if (utf8_) {
    feed_utf8(static_cast<unsigned char>(code));
  } else {
    const wint_t character = std::btowc(code);
    if (character == WEOF) {
      keys_.push_back(key::kForeignCharacter);
    } else {
      add_character(static_cast<char32_t>(character));
    }
  }
}

std::optional<int> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::feed_utf8(unsigned char byte) {
  if (needed_ > 0) {
    if (byte >= low_ && byte <= high_) {
      partial_ = (partial_ << 6) | (byte & 0x3Fu);
      low_ = 0x80;
      high_ = 0xBF;
      if (--needed_ == 0) add_character(partial_);
      return;
    }
    break_sequence();
  }
  if (byte < 0x80) {
    add_character(byte);
  } else if (const Utf8Lead* lead = utf8_lead(byte)) {
    needed_ = lead->following;
    partial_ = byte & (0x3Fu >> lead->following);
    low_ = lead->second_low;
    high_ = lead->second_high;
  } else {
    keys_.push_back(key::kForeignCharacter);
  }
}

void KeyDecoder::add_character(char32_t character) {
  if (const auto key = decode_key({false, static_cast<int>(character)})) keys_.push_back(*key);
}

// A sequence cut short by what came next is one character the program
// cannot take.
void KeyDecoder::break_sequence() {
  if (needed_ == 0) return;
  needed_ = 0;
  keys_.push_back(key::kForeignCharacter);
}

std::optional<int> decode_key(CursesInput input) {
  return input.function_key ? decode_function_key(input.code) : decode_character(input.code);
}

int private_key_code(int program_key) {
  return kPrivateBase + program_key;
}

std::span<const KeyBinding> extra_key_bindings() {
  return kExtraBindings;
}
