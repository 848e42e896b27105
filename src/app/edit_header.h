#pragma once

#include <cstdint>

#include "console/console.h"
#include "schedules/headers/header_form.h"
#include "store/open_database.h"

// Runs `form`, the header form of `year`, on header record `header_no`
// until F7. Answers true when it wrote the header back (its state is not
// blank); a write that failed is told in a message box and answers false.
// F7 with the state blank asks, once anything was typed, whether to go back
// to the form or to discard the header; with nothing typed it leaves at once.
// The caller prepares the screen; the form clears nothing.
bool edit_header(Console& con, OpenDatabase& db, std::uint16_t header_no, int year,
                 const HeaderForm& form);
