#include "console/screen_painter.h"

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, light
// grey) to ANSI order; the bright eight follow in both.
short ansi_colour(int pc_colour) {
  static constexpr std::array<short, 8> kAnsiColour{0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>(kAnsiColour[pc_colour & 7] + (pc_colour & 8));
}

}  // namespace

CellStyle cell_style(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::kNone:
      // A light background as reverse video and a bright foreground as
      // bold, as on a monochrome adapter.
      style.reverse = background != 0;
      style.bold = foreground >= 8;
      break;
    case ColourDepth::kEight:
      style.bold = foreground >= 8;
      style.foreground = ansi_colour(foreground & 7);
      style.background = ansi_colour(background);
      break;
    case ColourDepth::kSixteen:
      style.foreground = ansi_colour(foreground);
      style.background = ansi_colour(background);
      break;
  }
  return style;
}

std::string ScreenPainter::paint(const Screen& screen) {
  std::string out;
  const bool all = !shown_;
  if (all) clear(out);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.cell(column, row);
      if (all || shown_->cell(column, row) != cell) paint_cell(column, row, cell, out);
    }
  }
  const std::pair<int, int> cursor{screen.cursor_column(), screen.cursor_row()};
  if (cursor_ != cursor) out += controls_.move(cursor.first, cursor.second);
  cursor_ = cursor;
  shown_ = screen;
  return out;
}

std::string ScreenPainter::notice(std::string_view text) {
  std::string out;
  clear(out);
  out += text;
  cursor_.reset();
  shown_.reset();
  return out;
}

void ScreenPainter::clear(std::string& out) {
  // Reset first, so that the cleared terminal is in its own colours.
  out += controls_.reset;
  out += controls_.clear;
  style_ = CellStyle{};
  cursor_ = {1, 1};
}

void ScreenPainter::paint_cell(int column, int row, const Cell& cell, std::string& out) {
  if (cursor_ != std::pair(column, row)) out += controls_.move(column, row);
  change_style(cell_style(cell.attr, depth_), out);
  out += controls_.glyphs[cell.ch];
  if (column < Screen::kColumns) {
    cursor_ = {column + 1, row};
  } else {
    cursor_.reset();
  }
}

// Attributes are only added by their own sequences; taking one away needs
// the reset, after which every attribute and colour is set anew.
void ScreenPainter::change_style(const CellStyle& next, std::string& out) {
  if (style_ == next) return;
  const bool reset = !style_ || (style_->bold && !next.bold) || (style_->blink && !next.blink) ||
                     (style_->reverse && !next.reverse);
  const CellStyle now = reset ? CellStyle{} : *style_;
  if (reset) out += controls_.reset;
  if (next.bold && !now.bold) out += controls_.bold;
  if (next.blink && !now.blink) out += controls_.blink;
  if (next.reverse && !now.reverse) out += controls_.reverse;
  if (next.foreground != now.foreground) out += controls_.foreground(next.foreground);
  if (next.background != now.background) out += controls_.background(next.background);
  style_ = next;
}
