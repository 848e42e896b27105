#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "console/console.h"
#include "console/message_box.h"
#include "store/write_failure.h"

// A notice of the entry and header forms in its box, read with one key;
// the program then goes on.
inline void show_entry_notice(Console& con, std::string_view text) {
  show_message_box(con, 15, 10, 65, 13, con.colours().box, {text, "Hit any key to continue"});
}

// Tells the user that `what` ("The entries", "The header") could not be
// saved and why.
inline void show_save_failure(Console& con, std::string_view what, std::error_code error) {
  show_entry_notice(con, "\a" + std::string(what) +
                             " could not be saved: " + write_failure_reason(error) + ".  ");
}
