#pragma once

#include <string_view>

// What a page shows in the name of an entry whose slot names a record that
// the person file does not hold or cannot give: no name is written in
// brackets, so it is never taken for one.
inline constexpr std::string_view kUnreadableEntryMark = "(unreadable)";
