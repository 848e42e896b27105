#pragma once

#include <optional>
#include <span>

#include "console/console.h"
#include "console/field_editor.h"

// Edits the fields in order from `start`: ENTER, TAB and Down go to the next
// field, SHIFT-TAB and Up to the previous one; any other ending key (ESC too)
// edits the same field again. Answers none for F7, the last index when the
// user moves on from the last field, and 0 when he moves back from the first.
std::optional<int> run_form(Console& con, std::span<const FieldDesc> fields, int start);

// A form whose fields make a ring, edited from field `start`: moving on
// from the last field continues at the first and moving back from the first
// at the last. Only F7 leaves.
void run_wrapping_form(Console& con, std::span<const FieldDesc> fields, int start = 0);
