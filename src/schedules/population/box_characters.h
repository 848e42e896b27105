/*
 * Gives names to the single bytes that draw a page box. Being one char each, they can be counted
 * as columns; where char is signed, 0xBA reads as -70, not 186.
 */
#pragma once

// The code page 437 line characters of a page box.
namespace box_char {
inline constexpr char kDoubleDownRight = '\xC9';
inline constexpr char kDoubleDownLeft = '\xBB';
inline constexpr char kDoubleUpRight = '\xC8';
inline constexpr char kDoubleUpLeft = '\xBC';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kDoubleVertical = '\xBA';
inline constexpr char kDoubleVerticalRight = '\xCC';
inline constexpr char kDoubleVerticalLeft = '\xB9';
// Starts the single column lines under a double rule; the next one ends them at the rule below.
inline constexpr char kDoubleDownSingle = '\xD1';
inline constexpr char kDoubleUpSingle = '\xCF';
inline constexpr char kSingleHorizontal = '\xC4';
inline constexpr char kSingleVertical = '\xB3';
inline constexpr char kSingleCross = '\xC5';
inline constexpr char kDoubleVerticalSingleRight = '\xC7';
inline constexpr char kDoubleVerticalSingleLeft = '\xB6';
}  // namespace box_char
