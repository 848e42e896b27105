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

void draw_box(Console& con, Rect box) {
  horizontal_line(con, box.left, box.right, box.top, kTopLeft, kTopRight);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    con.write_at(box.left, row, std::string(1, kVertical));
    con.write_at(box.right, row, std::string(1, kVertical));
  }
  horizontal_line(con, box.left, box.right, box.bottom, kBottomLeft, kBottomRight);
}
