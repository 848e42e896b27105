/*
 * Draws a frame as two full lines with corners and, between them, a pair of side characters per
 * row.
 */
#include "console/box.h"

#include <string>

#include "text/box_characters.h"

namespace {
using namespace box_char;

void horizontal_line(Console& con, int left, int right, int row, char first, char last) {
  std::string line(1, first);
  // Each corner takes one column: left 1 and right 80 leave 78 between. right must be greater than
  // left.
  line.append(static_cast<std::size_t>(right - left - 1), kDoubleHorizontal);
  line += last;
  con.write_at(left, row, line);
}
}  // namespace

void draw_box(Console& con, Rect box) {
  horizontal_line(con, box.left, box.right, box.top, kDoubleDownRight, kDoubleDownLeft);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    con.write_at(box.left, row, std::string(1, kDoubleVertical));
    con.write_at(box.right, row, std::string(1, kDoubleVertical));
  }
  horizontal_line(con, box.left, box.right, box.bottom, kDoubleUpRight, kDoubleUpLeft);
}
