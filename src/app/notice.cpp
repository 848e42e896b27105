/*
 * Tells the user why the database cannot be changed; a database open elsewhere gets that notice
 * before the plain read-only one, and the answer comes from read_only alone.
 */
#include "app/notice.h"

#include "console/message_box.h"
#include "console/notice.h"

void show_open_elsewhere_notice(Console& con) {
  show_message_box(con, {3, 10, 77, 13}, con.colours().box,
                   {"\aThe database is open in another window: it is opened for reading only\r\n",
                    "Hit any key to continue"});
}

bool refused_as_read_only(Console& con, const OpenDatabase& db) {
  if (db.open_elsewhere) {
    show_open_elsewhere_notice(con);
  } else if (db.read_only) {
    show_notice(con, "\aThe database is read-only: it cannot be changed.\r\n");
  }
  return db.read_only;
}
