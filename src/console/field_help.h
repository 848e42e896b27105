#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "console/help_list.h"

// The keys of the field editor, which every form takes, for the help of
// the form's screen. ESC is the form's to explain: a form's fields take
// it back, a prompt's one field cancels the prompt.
inline constexpr HelpLine kFieldEditingHelp[] = {
    {"Left, Right", "move in the field"},
    {"Home, End", "start or end of the text"},
    {"Backspace, Del", "delete before or at the cursor"},
    {"Ctrl-End", "delete to the end of the field"},
    {"Ctrl-Del", "clear the field"},
    {"F3", "the field's text as it was before"},
};

// A form's own keys, then the field editor's.
template <std::size_t N>
constexpr std::array<HelpLine, N + std::size(kFieldEditingHelp)> with_field_editing(
    const HelpLine (&own)[N]) {
  std::array<HelpLine, N + std::size(kFieldEditingHelp)> all{};
  const auto after_own = std::copy(std::begin(own), std::end(own), all.begin());
  std::copy(std::begin(kFieldEditingHelp), std::end(kFieldEditingHelp), after_own);
  return all;
}
