#pragma once

// A rectangle of the screen in 1-based columns and rows, both edges inside
// it: windows, boxes, lists and the view through which pages are shown.
struct Rect {
  int left;
  int top;
  int right;
  int bottom;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  // The cells within a one-cell frame drawn on this rectangle's edges.
  constexpr Rect inside() const { return {left + 1, top + 1, right - 1, bottom - 1}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
