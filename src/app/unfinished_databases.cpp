/*
 * Has the unfinished databases removed in one call at the start, then shows a box for each name
 * that call answers, waiting for a key each time.
 */
#include "app/unfinished_databases.h"

#include "console/message_box.h"
#include "store/unfinished_database.h"
#include "store/working_directory.h"

void clear_unfinished_databases(Console& con, FileSystem& fs) {
  for (const std::string& name : remove_unfinished_databases(fs, open_working_directory())) {
    const std::string cut_short = "\aA merge or split into " + name + " was cut short:\r\n";
    show_message_box(
        con, {14, 9, 66, 13}, con.colours().box,
        {cut_short, "its unfinished database has been removed.\r\n", "Hit any key to continue"});
  }
}
