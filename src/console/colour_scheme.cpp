#include "console/colour_scheme.h"

ColourScheme choose_colour_scheme(std::string_view first_argument, bool terminal_has_colours,
                                  const char* no_color_env) {
  const bool no_color = no_color_env != nullptr && no_color_env[0] != '\0';
  if (first_argument == "-mono" || !terminal_has_colours || no_color) return kMonochromeScreen;
  return kColourScreen;
}
