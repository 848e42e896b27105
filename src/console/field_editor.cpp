#include "console/field_editor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/keys.h"
#include "text/cp437.h"

namespace {
bool ends_edit(int key) {
  switch (key) {
    case key::kEnter:
    case key::kTab:
    case key::kShiftTab:
    case key::kCtrlEnter:
    case key::kUp:
    case key::kDown:
    case key::kF7:
    case key::kPgUp:
    case key::kPgDn:
      return true;
    default:
      return false;
  }
}

// Printable ASCII, and the letters of code page 437 that names are written
// with (é, ü, ñ, ß).
bool typed_character(int key) {
  return (key >= ' ' && key <= '~') ||
         (key >= 128 && key < 256 && cp437_is_letter(static_cast<unsigned char>(key)));
}

// The characters of `width` cells from the cursor on; cells past the screen's
// right edge read as spaces.
std::string screen_text(const Console& con, int width) {
  const Screen& screen = con.screen();
  std::string text;
  for (int i = 0; i < width; ++i) {
    const int column = screen.cursor_column() + i;
    const bool on_screen = column <= Screen::kColumns;
    text += on_screen ? static_cast<char>(screen.cell(column, screen.cursor_row()).ch) : ' ';
  }
  return text;
}

void store(std::span<char> buffer, const std::string& text) {
  const std::size_t length = std::min(text.size(), buffer.size() - 1);
  std::memcpy(buffer.data(), text.data(), length);
  buffer[length] = '\0';
}

void pad(std::span<char> buffer, int width) {
  const auto field = buffer.first(static_cast<std::size_t>(width));
  std::fill(std::find(field.begin(), field.end(), '\0'), field.end(), ' ');
  buffer[field.size()] = '\0';
}

// The text of one field split at the cursor: `left_` before it, `right_` from
// it on. Together they never show more than the field's width.
class LineEditor {
 public:
  LineEditor(Console& con, int width)
      : con_(con),
        column_(con.screen().where_x()),
        row_(con.screen().where_y()),
        width_(static_cast<std::size_t>(width)),
        right_(screen_text(con, width)),
        start_(right_) {}

  std::string text() const { return left_ + right_; }
  const std::string& start_text() const { return start_; }

  // A character the field cannot take: one it cannot show, or one more than
  // a full field holds.
  bool refuses(int key) const;
  void apply(int key);
  void redraw();

 private:
  bool fits() const;
  void go_end();

  Console& con_;
  int column_;
  int row_;
  std::size_t width_;
  std::string left_;
  std::string right_;
  std::string start_;
};

void LineEditor::apply(int key) {
  switch (key) {
    case key::kBackspace:
      if (!left_.empty()) left_.pop_back();
      break;
    case key::kDel:
      if (!right_.empty()) right_.erase(0, 1);
      break;
    case key::kCtrlEnd:
      right_.clear();
      break;
    case key::kCtrlDel:
      left_.clear();
      right_.clear();
      break;
    case key::kLeft:
      if (!left_.empty()) {
        right_.insert(0, 1, left_.back());
        left_.pop_back();
      }
      break;
    case key::kRight:
      if (!right_.empty()) {
        left_ += right_.front();
        right_.erase(0, 1);
      }
      break;
    case key::kHome:
      right_ = text();
      left_.clear();
      break;
    case key::kEnd:
      go_end();
      break;
    default:
      // Only a character the field does not refuse arrives here.
      if (typed_character(key)) left_ += static_cast<char>(key);
  }
}

// Only a space at the field's right end may make room: a character the user
// typed is never pushed out of either end.
bool LineEditor::fits() const {
  if (left_.size() + right_.size() < width_) return true;
  return !right_.empty() && right_.back() == ' ';
}

bool LineEditor::refuses(int key) const {
  if (typed_character(key)) return !fits();
  return key == key::kForeignCharacter || (key >= 128 && key < 256);
}

// The cursor lands just after the last character that is not a space.
void LineEditor::go_end() {
  left_ = text();
  right_.clear();
  left_.erase(left_.find_last_not_of(' ') + 1);
}

// A space pushed past the field's right end by an insertion is lost here.
void LineEditor::redraw() {
  if (left_.size() + right_.size() > width_) right_.pop_back();
  std::string shown = text();
  shown.resize(width_, ' ');
  con_.write_glyphs_at(column_, row_, shown);
  con_.goto_xy(column_ + static_cast<int>(left_.size()), row_);
}

// One bell for a refused character and for every refused one already waiting
// behind it: a paste longer than the field keeps what fits and rings once.
// The first key the field can take is read again by the editor.
void refuse_burst(Console& con, const LineEditor& editor) {
  con.ring_bell();
  while (con.key_waiting()) {
    const int key = con.read_key();
    if (!editor.refuses(key)) {
      con.push_back_key(key);
      return;
    }
  }
}

}  // namespace

FieldDesc make_field(int column, int row, int width, std::span<char> buffer) {
  return FieldDesc{column, row, width, buffer};
}

std::optional<int> edit_field(Console& con, int column, int row, int width,
                              std::span<char> buffer) {
  con.goto_xy(column, row);
  const std::string shown = screen_text(con, width);
  con.set_box();
  con.write_glyphs_at(column, row, shown);
  con.goto_xy(column, row);
  const std::optional<int> key = edit_text(con, buffer, width);
  pad(buffer, width);
  con.set_highlight();
  con.write_glyphs_at(column, row,
                      std::string_view(buffer.data(), static_cast<std::size_t>(width)));
  con.set_normal();
  return key;
}

std::optional<int> edit_text(Console& con, std::span<char> buffer, int width) {
  LineEditor editor(con, width);
  for (;;) {
    const int key = con.read_key();
    if (key == key::kEsc) return std::nullopt;
    if (key == key::kF3) {
      store(buffer, editor.start_text());
      return key;
    }
    if (ends_edit(key)) {
      store(buffer, editor.text());
      return key;
    }
    if (editor.refuses(key)) {
      refuse_burst(con, editor);
      continue;
    }
    editor.apply(key);
    editor.redraw();
  }
}

void read_screen_text(const Console& con, std::span<char> buffer, int width) {
  store(buffer.first(static_cast<std::size_t>(width) + 1), screen_text(con, width));
}
