#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "console/help_list.h"

// The keys of the field editor, which every form takes, for the help of
// the form's screen. ESC is apart: in a form's fields it takes the typing
// back, in a prompt's one field it cancels the prompt.
inline constexpr HelpLine kFieldEditingHelp[] = {
    {"Left, Right", "move in the field"},
    {"Home, End", "start or end of the text"},
    {"Backspace, Del", "delete before or at the cursor"},
    {"Ctrl-End", "delete to the end of the field"},
    {"Ctrl-Del", "clear the field"},
    {"F3", "the field's text as it was before"},
};

inline constexpr HelpLine kFieldUndoHelp[] = {
    {"ESC", "undo the typing in this field"},
};

// The moves of a form whose fields make a ring (run_wrapping_form).
inline constexpr HelpLine kWrappingFormHelp[] = {
    {"ENTER, TAB, Down", "next field; after the last, the first"},
    {"SHIFT-TAB, Up", "previous field"},
};

// One screen's help from its parts, in their order.
template <std::size_t... N>
constexpr std::array<HelpLine, (N + ...)> join_help(const HelpLine (&... parts)[N]) {
  std::array<HelpLine, (N + ...)> all{};
  auto out = all.begin();
  ((out = std::copy(std::begin(parts), std::end(parts), out)), ...);
  return all;
}
