#pragma once

// The line characters of code page 437, named as Unicode names them: the
// first word the lines that meet there, "Double" and "Single" their kind.
namespace box_char {
// Double lines.
inline constexpr char kDoubleDownRight = '\xC9';
inline constexpr char kDoubleDownLeft = '\xBB';
inline constexpr char kDoubleUpRight = '\xC8';
inline constexpr char kDoubleUpLeft = '\xBC';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kDoubleVertical = '\xBA';
inline constexpr char kDoubleVerticalRight = '\xCC';
inline constexpr char kDoubleVerticalLeft = '\xB9';
// Single lines.
inline constexpr char kSingleDownRight = '\xDA';
inline constexpr char kSingleDownLeft = '\xBF';
inline constexpr char kSingleUpRight = '\xC0';
inline constexpr char kSingleUpLeft = '\xD9';
inline constexpr char kSingleDownHorizontal = '\xC2';
inline constexpr char kSingleUpHorizontal = '\xC1';
inline constexpr char kSingleHorizontal = '\xC4';
inline constexpr char kSingleVertical = '\xB3';
inline constexpr char kSingleCross = '\xC5';
// A double line met by a single one.
inline constexpr char kDoubleDownSingle = '\xD1';
inline constexpr char kDoubleUpSingle = '\xCF';
inline constexpr char kDoubleVerticalSingleRight = '\xC7';
inline constexpr char kDoubleVerticalSingleLeft = '\xB6';
// A single line met by a double one.
inline constexpr char kSingleDownDoubleRight = '\xD5';
inline constexpr char kSingleDownDoubleLeft = '\xB8';
inline constexpr char kSingleUpDoubleRight = '\xD4';
inline constexpr char kSingleUpDoubleLeft = '\xBE';
inline constexpr char kSingleVerticalDoubleRight = '\xC6';
inline constexpr char kSingleVerticalDoubleLeft = '\xB5';
}  // namespace box_char
