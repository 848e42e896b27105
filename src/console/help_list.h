#pragma once

#include <span>
#include <string_view>

// One line of a screen's key help: the keys, and what they do in plain
// words.
struct HelpLine {
  std::string_view keys;
  std::string_view meaning;
};

// A screen's keys, as F1 shows them. Screens keep their lists as constant
// tables, so a list is only looked at, never owned.
using HelpList = std::span<const HelpLine>;
