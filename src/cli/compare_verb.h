#pragma once

#include "cli/command_line.h"

// rolvane compare A B: every difference between two transcriptions of the
// same census pages, then a summary. Exits 0 when they agree, 1 when they
// differ; neither database is written.
int run_compare(const CommandLine& line, VerbContext& context);
