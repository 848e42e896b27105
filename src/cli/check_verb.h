#pragma once

#include "cli/command_line.h"

// `rolvane check DB...`: a line for each finding in each database, then a
// summary line for it. Exit 0 when no database has an error, 1 when one
// has, 66 when one cannot be opened at all.
int run_check(const CommandLine& line, VerbContext& context);
