/*
 * Paints the banner and the empty panel that other screens write their questions into. The banner
 * text is in the DOS box-drawing code page, hence the byte escapes. Its strings are split wherever
 * a letter that is also a hex digit, such as A or E, would otherwise be read into the escape
 * before it.
 */
#include "app/banner.h"

#include "console/box.h"

namespace {
// Drawn from the double-line box characters, the letters themselves on the
// middle line.
constexpr const char* kBannerLines[] = {
    "                 \xC9\xCD\xCD\xCD\xBB \xC9\xCD\xCD\xCD\xBB \xC9     \xBB   \xC9 "
    "\xC9\xCD\xCD\xCD\xBB \xC9\xBB  \xC9 \xC9\xCD\xCD\xCD\xCD",
    "                 \xCC\xCDR\xCD\xB9 \xBA O \xBA \xBA L   \xBA V \xBA \xCC\xCD"
    "A\xCD\xB9 \xBA N \xBA \xCC\xCD"
    "E\xCD\xCD",
    "                 \xCA   \xC8 \xC8\xCD\xCD\xCD\xBC \xC8\xCD\xCD\xCD\xCD \xC8\xCD"
    "\xCD\xCD\xBC \xCA   \xCA \xBC  \xC8\xBC \xC8\xCD\xCD\xCD\xCD",
};
}  // namespace

void write_banner(Console& con) {
  int row = 2;
  for (const char* line : kBannerLines) con.write_at(1, row++, line);
}

// The whole screen is cleared before the banner is written, or the banner would be lost. The
// window is then narrowed so that the second clear touches the panel alone, and widened again
// before the frame is drawn in screen coordinates.
void draw_banner_screen(Console& con) {
  con.set_box();
  con.screen().clear_window();
  write_banner(con);
  con.set_normal();
  con.screen().set_window({20, 6, 60, 17});
  con.screen().clear_window();
  con.screen().set_full_window();
  draw_box(con, {20, 6, 60, 17});
}
