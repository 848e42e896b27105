#pragma once

#include <optional>
#include <span>

#include "console/console.h"

// One field of a form: where it stands (column and row of the current
// window), how many characters it holds, and the caller's buffer of at least
// width + 1 bytes that receives the edited text.
struct FieldDesc {
  int column;
  int row;
  int width;
  std::span<char> buffer;
};

FieldDesc make_field(int column, int row, int width, std::span<char> buffer);

// Edits the field shown at (column, row): the text on the screen there is
// the starting text, shown in the box colour while it is edited. Afterwards
// the buffer holds exactly `width` characters, space-padded, and a NUL, and
// the field is shown in the highlight colour. Answers the key that ended the
// edit, or none for ESC, after which the buffer keeps what it held (padded).
std::optional<int> edit_field(Console& con, int column, int row, int width, std::span<char> buffer);

// The insert-mode line editor behind edit_field, working at the cursor on
// the `width` characters shown there, in the current attribute. On an ending
// key the buffer receives the edited text (not padded) and the key is
// answered; F3 stores the starting text; ESC answers none and leaves the
// buffer alone.
std::optional<int> edit_text(Console& con, std::span<char> buffer, int width);

// Copies the characters of the `width` cells from the cursor on into the
// buffer (width + 1 bytes) and ends it with a NUL.
void read_screen_text(const Console& con, std::span<char> buffer, int width);
