#include "app/notice.h"

#include "console/message_box.h"
#include "store/write_failure.h"

void show_notice(Console& con, std::string_view text) {
  show_message_box(con, 15, 10, 65, 13, con.colours().box, {text, "Hit any key to continue"});
}

void show_write_failure(Console& con, std::string_view what, std::error_code error) {
  const std::string text = "\a" + std::string(what) + ": " + write_failure_reason(error) + ".\r\n";
  show_message_box(con, 8, 10, 72, 13, con.colours().box, {text, "Hit any key to continue"});
}

bool refused_as_read_only(Console& con, const OpenDatabase& db) {
  if (!db.read_only) return false;
  show_notice(con, "\aThe database is read-only: it cannot be changed.\r\n");
  return true;
}
