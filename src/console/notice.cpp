/*
 * Shows a text in a box at a fixed place until a key comes.
 */
#include "console/notice.h"

#include "console/message_box.h"

void show_notice(Console& con, std::string_view text) {
  show_message_box(con, {15, 10, 65, 13}, con.colours().box, {text, "Hit any key to continue"});
}

void show_wide_notice(Console& con, std::string_view text) {
  // Columns 8 to 72 make 65, less two for the frame.
  show_message_box(con, {8, 10, 72, 13}, con.colours().box,
                   {text, "\r\n", "Hit any key to continue"});
}
