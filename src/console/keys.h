#pragma once

// Key codes as the program sees them: an ordinary key is its character code
// (0 to 255); an extended key is 256 plus its PC keyboard scan code.
namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kCtrlEnter = 10;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kShiftTab = 256 + 15;
inline constexpr int kF1 = 256 + 59;
inline constexpr int kF3 = 256 + 61;
inline constexpr int kF5 = 256 + 63;
inline constexpr int kF6 = 256 + 64;
inline constexpr int kF7 = 256 + 65;
inline constexpr int kF10 = 256 + 68;
inline constexpr int kHome = 256 + 71;
inline constexpr int kUp = 256 + 72;
inline constexpr int kPgUp = 256 + 73;
inline constexpr int kLeft = 256 + 75;
inline constexpr int kRight = 256 + 77;
inline constexpr int kEnd = 256 + 79;
inline constexpr int kDown = 256 + 80;
inline constexpr int kPgDn = 256 + 81;
inline constexpr int kIns = 256 + 82;
inline constexpr int kDel = 256 + 83;
inline constexpr int kCtrlEnd = 256 + 117;
inline constexpr int kCtrlDel = 256 + 147;
// A typed character that code page 437 does not have, or bytes that are no
// character at all: no PC key sends it.
inline constexpr int kForeignCharacter = 256 + 255;
// Where a bracketed paste begins and ends. The terminal back end reads them
// itself; they never reach a screen.
inline constexpr int kPasteStart = 256 + 253;
inline constexpr int kPasteEnd = 256 + 254;
}  // namespace key
