#include "app/notice.h"

#include "console/notice.h"

bool refused_as_read_only(Console& con, const OpenDatabase& db) {
  if (!db.read_only) return false;
  show_notice(con, "\aThe database is read-only: it cannot be changed.\r\n");
  return true;
}
