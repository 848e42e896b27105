#include "console/box.h"

#include <string>

namespace {
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

void horizontal_line(Console& con, int left, int right, int row, char first, char last) {
  std::string line(1, first);
  line.append(static_cast<std::size_t>(right - left - 1), kHorizontal);
  line += last;
  con.write_at(left, row, line);
}
}  // namespace

void draw_box(Console& con, int left, int top, int right, int bottom) {
  horizontal_line(con, left, right, top, kTopLeft, kTopRight);
  for (int row = top + 1; row < bottom; ++row) {
    con.write_at(left, row, std::string(1, kVertical));
    con.write_at(right, row, std::string(1, kVertical));
  }
  horizontal_line(con, left, right, bottom, kBottomLeft, kBottomRight);
}
