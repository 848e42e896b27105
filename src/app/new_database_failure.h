#pragma once

#include <string>
#include <string_view>

#include "store/new_database.h"

// What a message box says when a new database could not be written, its
// last line `nothing_done` ("Nothing was merged."): with a bell, lines
// ended for the box.
std::string new_database_failure_text(NewDatabaseOutcome outcome, std::string_view nothing_done);
