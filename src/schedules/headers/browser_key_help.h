#pragma once

#include <string_view>

// The browser's key help on row 25, which the forms put back when they end.
inline constexpr std::string_view kBrowserKeyHelp =
    "   ESC to exit               PgDn for Individuals          Arrows to Scroll ";
