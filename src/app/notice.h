#pragma once

#include <string_view>
#include <system_error>

#include "console/console.h"
#include "store/open_database.h"

// A boxed notice over the middle of the screen, "Hit any key to continue"
// after `text`; gone again after the key.
void show_notice(Console& con, std::string_view text);

// Says in a wider box, on one line, that a write failed and why:
// "<what>: <reason>." ("The page could not be saved: the disk is full."),
// then "Hit any key to continue" on the next.
void show_write_failure(Console& con, std::string_view what, std::error_code error);

// Refuses a command that would write the database when it is open for
// reading only, saying so in a notice. True when refused.
bool refused_as_read_only(Console& con, const OpenDatabase& db);
