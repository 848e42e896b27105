#pragma once

#include <string_view>

// The four attribute roles, chosen once at start-up.
struct ColourScheme {
  int normal;
  int highlight;
  int box;
  int hot;
};

inline constexpr ColourScheme kColourScreen{31, 30, 112, 116};
inline constexpr ColourScheme kMonochromeScreen{7, 14, 112, 14};

// A non-empty NO_COLOR asks every program for no colour at all
// (https://no-color.org): the terminal then shows the monochrome attributes
// as a monochrome adapter does, in bold and reverse video.
bool colour_forbidden(const char* no_color_env);

// Monochrome when the first argument is exactly "-mono", or when the display
// cannot show colours: a terminal without colours, or colour_forbidden.
ColourScheme choose_colour_scheme(std::string_view first_argument, bool terminal_has_colours,
                                  const char* no_color_env);
