#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/terminal.h"

// The whole program on a terminal: start-up, the database loop and the exit
// sequence. `args` are the command-line arguments after the program name.
// Answers the exit code: 0 normal end, 1 fatal error, 3 abnormal end. The
// terminal is restored before the last words go to `out` (the sign-off) or
// `err` (the message of a fatal end).
int run_program(Terminal& terminal, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err);
