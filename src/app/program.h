#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/terminal.h"
#include "report/report_encoding.h"
#include "store/file_system.h"

// The whole program on a terminal: start-up, the database loop and the exit
// sequence. `args` are the command-line arguments after the program name:
// "-mono" first for the monochrome colours, kUtf8ReportsArgument anywhere.
// Answers the exit code: 0 normal end, 1 fatal error, 3 abnormal end. The
// terminal is restored before the last words go to `out` (the sign-off) or
// `err` (the message of a fatal end).
int run_program(Terminal& terminal, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err);

// The same with every call on a database's files (opening and making them,
// writes, truncations, syncs, renames, removals, directory syncs) going
// through `fs`, so that a test can make any of them fail.
int run_program(Terminal& terminal, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, FileSystem& fs);
