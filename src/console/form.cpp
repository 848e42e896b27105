/*
 * Passes fields one at a time to edit_field and lets its ending key choose the next index. The
 * wrapping form is a loop around the plain one that starts it again each time it ends at either
 * end.
 */
#include "console/form.h"

#include "console/keys.h"

std::optional<int> run_form(Console& con, std::span<const FieldDesc> fields, int start) {
  const int last = static_cast<int>(fields.size()) - 1;
  int i = start;
  for (;;) {
    const FieldDesc& field = fields[static_cast<std::size_t>(i)];
    switch (
        edit_field(con, field.column, field.row, field.width, field.buffer).value_or(key::kEsc)) {
      case key::kF7:
        return std::nullopt;
      case key::kTab:
      case key::kEnter:
      case key::kDown:
        if (i == last) return last;
        ++i;
        break;
      case key::kShiftTab:
      case key::kUp:
        if (i == 0) return 0;
        --i;
        break;
      default:
        break;
    }
  }
}

void run_wrapping_form(Console& con, std::span<const FieldDesc> fields, int start) {
  const int last = static_cast<int>(fields.size()) - 1;
  for (;;) {
    const std::optional<int> left_at = run_form(con, fields, start);
    if (!left_at) return;
    // Swaps the ends: of five fields, leaving at 4 restarts at 0, and leaving at 0 restarts at 4.
    start = last - *left_at;
  }
}
