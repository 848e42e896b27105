#pragma once

#include "console/console.h"
#include "store/open_database.h"

// Says that another program has the database open, so that this one only
// reads it.
void show_open_elsewhere_notice(Console& con);

// Refuses a command that would write the database when it is open for
// reading only, saying so in a notice. True when refused.
bool refused_as_read_only(Console& con, const OpenDatabase& db);
