#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen.h"

// How the terminal shows a cell's attribute: colours as terminal colour
// numbers (0 to 15 in the ANSI order, -1 the terminal's default), and the
// video attributes.
struct CellStyle {
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// How many colours the terminal shows: none (bold and reverse video stand in
// for them, as on a monochrome adapter), eight (bold for the bright
// foregrounds), or sixteen.
enum class ColourDepth { kNone, kEight, kSixteen };

CellStyle cell_style(std::uint8_t attribute, ColourDepth depth);

// The terminal's control sequences, from its terminfo entry (or made by hand
// in tests).
struct TerminalControls {
  std::function<std::string(int column, int row)> move;  // 1-based
  std::function<std::string(short colour)> foreground;
  std::function<std::string(short colour)> background;
  std::string reset;  // every attribute off, default colours
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string clear;
  // What the terminal is sent for each code page 437 byte's glyph.
  std::array<std::string, 256> glyphs;
};

// Turns screens into the bytes that make the terminal show them. It keeps
// what the terminal shows, where its cursor is and which attributes it is
// in, so that a presented screen costs only its changed cells, and the
// attributes change only where a cell needs others: a character typed into
// a field costs the character.
class ScreenPainter {
 public:
  ScreenPainter(TerminalControls controls, ColourDepth depth)
      : controls_(std::move(controls)), depth_(depth) {}

  // The bytes that take the terminal from what it shows to `screen`: all of
  // it, on a cleared terminal, the first time and after forget().
  std::string paint(const Screen& screen);
  // The bytes that clear the terminal and show `text` at its top left.
  // What it showed before is forgotten.
  std::string notice(std::string_view text);
  // The terminal's contents are no longer known (it was resized).
  void forget() { shown_.reset(); }

 private:
  void clear(std::string& out);
  void paint_cell(int column, int row, const Cell& cell, std::string& out);
  void change_style(const CellStyle& next, std::string& out);

  TerminalControls controls_;
  ColourDepth depth_;
  std::optional<Screen> shown_;
  // Unknown until the first reset: the terminal may be in any attributes.
  std::optional<CellStyle> style_;
  // Unknown after the last column of a row is written: terminals differ in
  // where that leaves the cursor.
  std::optional<std::pair<int, int>> cursor_;
};
