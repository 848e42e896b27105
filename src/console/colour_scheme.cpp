/*
 * Picks between the two fixed schemes; any one reason for monochrome is enough.
 */
#include "console/colour_scheme.h"

bool colour_forbidden(const char* no_color_env) {
  // Null means unset, so it is ruled out before reading a character.
  return no_color_env != nullptr && no_color_env[0] != '\0';
}

ColourScheme choose_colour_scheme(std::string_view first_argument, bool terminal_has_colours,
                                  const char* no_color_env) {
  if (first_argument == "-mono" || !terminal_has_colours || colour_forbidden(no_color_env)) {
    return kMonochromeScreen;
  }
  return kColourScreen;
}
