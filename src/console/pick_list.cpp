/*
 * Lets the user move a bar over a scrolling list and answers the chosen index, or none for ESC.
 * PickList draws the visible items when it is made, then run reads keys, moves the bar itself and
 * hands unknown keys to its caller's function. pick_one ignores those keys; pick_many uses the
 * space key to flip a mark and redraw the item. Drawing uses window coordinates, so the list's
 * window must stay in force until run ends.
 */
#include "console/pick_list.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "console/keys.h"
#include "console/limit_bell.h"

namespace {
constexpr std::size_t kMostMarkable = 256;
constexpr std::size_t kMarkedTextLength = 9;

// The window over the list: `rows_` rows show consecutive items, and the bar
// stands on row `row_`, item `index_`.
class PickList {
 public:
  PickList(Console& con, Rect rect, std::vector<std::string> texts, int start);

  // Runs the keys until ENTER or ESC; keys the list does not know go to
  // `other_key`.
  std::optional<int> run(const std::function<void(int key)>& other_key);
  std::size_t current() const { return static_cast<std::size_t>(index_); }
  // Gives the item under the bar a new text and shows it under the bar.
  void replace_current(std::string text);

 private:
  void write_item(int row, int item);
  void highlight();
  void remove_highlight();
  void up();
  void down();
  int last_item() const { return static_cast<int>(texts_.size()) - 1; }

  Console& con_;
  std::vector<std::string> texts_;
  // One less than the rectangle's width, which leaves the window's last column free of text:
  // columns 10 to 30 give texts of at most 20 characters.
  std::size_t width_;
  int rows_;
  // The item counts from 0 and the row from 1, so the top row shows item index_ - row_ + 1. Both
  // must change together, except when the lines scroll under a bar that keeps its row.
  int index_;
  int row_;
};

// Needs at least one item and a start within the list, as the bar is drawn at once. With 5 rows,
// start 2 puts the bar on row 3 with item 0 on top; start 7 puts it on row 5 with item 3 on top.
PickList::PickList(Console& con, Rect rect, std::vector<std::string> texts, int start)
    : con_(con),
      texts_(std::move(texts)),
      width_(static_cast<std::size_t>(rect.right - rect.left)),
      rows_(std::min(rect.height(), static_cast<int>(texts_.size()))),
      index_(start),
      row_(start < rows_ ? start + 1 : rows_) {
  con_.screen().set_window(rect);
  con_.screen().clear_window();
  const int first = index_ - row_ + 1;
  for (int row = 1; row <= rows_; ++row) write_item(row, first + row - 1);
  highlight();
}

void PickList::write_item(int row, int item) {
  con_.write_at(1, row, std::string_view(texts_[static_cast<std::size_t>(item)]).substr(0, width_));
}

void PickList::highlight() {
  con_.goto_xy(1, row_);
  con_.set_box();
  // Clearing after set_box colours the whole row, so the bar is as wide as the window even under a
  // short text.
  con_.screen().clear_to_end_of_line();
  write_item(row_, index_);
  con_.set_normal();
}

// The attribute is the normal colour here: highlight() ends with it.
void PickList::remove_highlight() {
  con_.goto_xy(1, row_);
  con_.screen().clear_to_end_of_line();
  write_item(row_, index_);
}

void PickList::up() {
  if (row_ == 1 && index_ == 0) {
    ring_limit_bell(con_);
    return;
  }
  // The old row is redrawn plain before index_ changes and before the lines shift; otherwise a
  // coloured copy of the bar would move along with them.
  remove_highlight();
  if (row_ > 1) {
    --row_;
  } else {
    con_.goto_xy(1, 1);
    // Opens an empty top row, which highlight() fills with the item before. The bar stays on row
    // 1.
    con_.screen().insert_line();
  }
  --index_;
  highlight();
}

void PickList::down() {
  if (row_ == rows_ && index_ == last_item()) {
    ring_limit_bell(con_);
    return;
  }
  remove_highlight();
  if (row_ < rows_) {
    ++row_;
  } else {
    con_.goto_xy(1, 1);
    // Moves the lines up and empties the bottom row for the next item. This happens only when the
    // list is longer than the window, since otherwise the last row holds the last item.
    con_.screen().delete_line();
  }
  ++index_;
  highlight();
}

void PickList::replace_current(std::string text) {
  texts_[current()] = std::move(text);
  highlight();
}

std::optional<int> PickList::run(const std::function<void(int key)>& other_key) {
  for (;;) {
    const int key = con_.read_key();
    if (key == key::kEnter || key == key::kEsc) {
      con_.screen().set_full_window();
      if (key == key::kEnter) return index_;
      return std::nullopt;
    }
    if (key == key::kUp) {
      up();
    } else if (key == key::kDown) {
      down();
    } else {
      other_key(key);
    }
  }
}

std::string marked_text(bool marked, const std::string& item) {
  // The leading space keeps marked and unmarked names aligned. A marked "ABCDEFGHIJKL" shows as
  // "*ABCDEFGHI".
  return (marked ? "*" : " ") + item.substr(0, kMarkedTextLength);
}
}  // namespace

std::optional<int> pick_one(Console& con, Rect rect, std::span<const std::string> items,
                            int start) {
  PickList list(con, rect, {items.begin(), items.end()}, start);
  return list.run([](int) {});
}

std::optional<int> pick_many(Console& con, Rect rect, std::span<const std::string> items,
                             std::span<int> marks) {
  std::vector<std::string> texts;
  // Items past the first 256 are not offered. `marks` needs an entry for each one that is, as the
  // bar's index is used on it directly.
  for (const std::string& item : items.first(std::min(items.size(), kMostMarkable))) {
    texts.push_back(marked_text(false, item));
  }
  PickList list(con, rect, std::move(texts), 0);
  // Marks go straight into the caller's span, so they stay changed after ESC as well.
  return list.run([&](int key) {
    if (key != key::kSpace) return;
    const std::size_t i = list.current();
    marks[i] = marks[i] == 0 ? 1 : 0;
    // Built from the item itself, not the shown text, so that mark characters do not pile up.
    list.replace_current(marked_text(marks[i] != 0, items[i]));
  });
}
