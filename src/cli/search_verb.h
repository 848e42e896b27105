#pragma once

#include "cli/command_line.h"

// `rolvane search DB [OPTION]...`: the browser's search on DB, its criteria
// from the options. A tab-separated line for each page found in the
// search's order, after a line of column names; --report FILE also writes
// the search report to FILE and --split NAME the pages found into a new
// database NAME beside DB. Exit 0 when pages were found, 1 when none were,
// 64 for criteria that the form could not hold.
int run_search(const CommandLine& line, VerbContext& context);
